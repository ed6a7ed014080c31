// The field as a whole save: loading it, writing it to a file, uploading it, and voting on it.

#include "gui/dialogues/ErrorMessage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/save/LocalSaveActivity.h"
#include "gui/save/ServerSaveActivity.h"
#include "simulation/Simulation.h"
#include "simulation/save/GameSave.h"

namespace {

/// Reloading reads the record, not the disk, so the two must agree.
void Rewrite(SaveFile& file, std::unique_ptr<GameSave> content)
{
    // The writer gets a plain pointer, since the content is moved into the record only after the
    // file was written. On failure the record keeps its old content.
    if (WriteLocalSave(content.get(), file.GetFileName()))
        file.SetGameSave(std::move(content));
}

} // namespace

void GameController::ReportUnusableSave(const std::exception& error)
{
    ui::Open<ErrorMessage>("Cannot open save", error.what());
}

void GameController::LoadSaveFile(const SaveFile& file)
{
    try {
        model->SetSaveFile(file);
    } catch (const GameModelException& error) {
        ReportUnusableSave(error);
    }
}

void GameController::LoadSave(const SaveInfo& save)
{
    try {
        model->SetSave(save);
    } catch (const GameModelException& error) {
        ReportUnusableSave(error);
    }
}

void GameController::ReloadSim()
{
    // A save from the server goes before a local file, and either must have its content. With
    // neither, the field is left as it is.
    if (const SaveInfo* save = model->GetSave(); save && save->GetGameSave())
        LoadSave(*save);
    else if (const SaveFile* file = model->GetSaveFile(); file && file->GetGameSave())
        LoadSaveFile(*file);
}

std::unique_ptr<GameSave> GameController::SaveWholeField() const
{
    const Simulation& sim = model->GetSimulation();
    std::unique_ptr<GameSave> save = sim.Save();
    // The pause is read from the model, not the simulation, so it has to be added here, as in
    // SaveRegion.
    save->paused = model->GetPaused();
    save->gravityMode = sim.gravityMode;
    save->airMode = sim.air.airMode;
    save->legacyEnable = sim.legacyEnable != 0;
    save->waterEEnabled = sim.waterEqualisation != 0;
    save->gravityEnable = sim.gravity.Enabled();
    save->aheat_enable = sim.ambientHeatEnabled != 0;
    return save;
}

void GameController::OpenLocalSaveWindow(bool inPlace)
{
    SaveFile* current = model->GetSaveFile();
    // Writing in place opens no window, so it needs a current file to take the name from; without
    // one the request falls through to the window.
    if (inPlace && current)
        return Rewrite(*current, SaveWholeField());

    SaveFile file(current ? current->GetDisplayName() : "");
    file.SetGameSave(SaveWholeField());
    ui::Open<LocalSaveActivity>(std::move(file), [this](const SaveFile& saved) { LoadSaveFile(saved); });
}

SaveInfo GameController::PrepareUpload() const
{
    // A copy of the current save goes into the upload with the record's other details, while the
    // model's own stays unchanged until the callback loads the result. Without one, a new record
    // under the user's name is used.
    SaveInfo save = model->GetSave() ? *model->GetSave() : SaveInfo(0, 0, 0, 0, model->GetUser().username, "");
    save.SetGameSave(SaveWholeField());
    return save;
}

void GameController::OpenSaveWindow()
{
    if (!model->GetUser().IsLoggedIn()) {
        ui::Open<ErrorMessage>("Error", "You need to login to upload saves.");
        return;
    }
    ui::Open<ServerSaveActivity>(PrepareUpload(), [this](SaveInfo uploaded) {
        // The server counts an upload as its author's vote.
        uploaded.SetVote(1);
        uploaded.SetVotesUp(1);
        LoadSave(uploaded);
    });
}

void GameController::SaveAsCurrent()
{
    const User& user = model->GetUser();
    const SaveInfo* current = model->GetSave();
    // Uploading at once is only for the user's own save; the other cases go through
    // OpenSaveWindow, which also deals with a missing login.
    if (!current || !user.IsLoggedIn() || current->GetUserName() != user.username)
        return OpenSaveWindow();
    ui::Open<ServerSaveActivity>(PrepareUpload(), ServerSaveActivity::UploadNow(),
                                 [this](const SaveInfo& uploaded) { LoadSave(uploaded); });
}

void GameController::Vote(int direction)
{
    const SaveInfo* save = model->GetSave();
    // A vote needs a save with an ID, no earlier vote on it and a login; a call that falls short
    // is dropped without a message.
    if (!save || !save->GetID() || save->GetVote() || !model->GetUser().IsLoggedIn())
        return;
    try {
        model->SetVote(direction);
    } catch (const GameModelException& error) {
        ui::Open<ErrorMessage>("Error while voting", error.what());
    }
}
