/*
 * Puts new content into the field and keeps the saves that belong to it: the online save or file
 * it came from, the last stamp, the clipboard and the save being placed. A load fills the field
 * first, then records the source, then tells the observers, so that they read a finished state.
 * Setting an online save forgets the file, and the reverse.
 */
#include "client/Client.h"
#include "gui/game/GameModel.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/save/GameSave.h"

namespace {

std::unique_ptr<GameSave> CopyOf(const GameSave* save)
{
    return save ? std::make_unique<GameSave>(*save) : nullptr;
}

} // namespace

void GameModel::SetSave(std::optional<SaveInfo> save)
{
    // Must precede the changes to both records: if unpacking throws, the old field, save and file
    // all stay. Without content the field is left alone and only the records change.
    ReplaceField(save ? save->GetGameSave() : nullptr);
    currentSave = std::move(save);
    currentFile.reset();
    AnnounceNewField();
}

void GameModel::SetSaveFile(std::optional<SaveFile> file)
{
    ReplaceField(file ? file->GetGameSave() : nullptr);
    currentFile = std::move(file);
    currentSave.reset();
    AnnounceNewField();
}

void GameModel::ReplaceField(GameSave* content)
{
    if (!content)
        return;
    try {
        // The step that can fail comes before anything in the simulation is touched.
        content->Unpack();
    } catch (const ParseException& error) {
        throw GameModelException(error.message);
    }
    // Loading can pause the game but never resumes it: a running game stops for a paused save, and
    // a paused game stays paused.
    SetPaused(GetPaused() || content->paused);
    ApplySettings(*content, *sim);
    ResetField(EDGE_VOID);
    sim->Load(content);
}

void GameModel::ClearSimulation()
{
    sim->gravityMode = GRAVITY_VERTICAL;
    sim->air.airMode = AIR_ON;
    sim->legacyEnable = 0;
    sim->waterEqualisation = 0;
    ResetField(edgeMode);
    AnnounceNewField();
}

void GameModel::ResetField(int edges)
{
    sim->SetEdgeMode(edges);
    sim->ClearSim();
    ren->ClearAccumulation();
}

void GameModel::AnnounceNewField()
{
    Notify(&GameModelObserver::NotifySaveChanged);
    UpdateQuickOptions();
}

void GameModel::SetVote(int direction)
{
    if (!currentSave)
        return;
    // The request goes first, so a failed one throws while the local vote is still the old one.
    if (Client::Instance().VoteSave(currentSave->GetID(), direction) != RequestOkay)
        throw GameModelException("Could not vote: " + Client::GetLastError());
    currentSave->SetVote(direction);
    Notify(&GameModelObserver::NotifySaveChanged);
}

void GameModel::LoadLastStamp()
{
    const std::vector<std::string> newest = Client::Instance().GetStamps(0, 1);
    if (newest.empty())
        return;
    // The copy made by SetStamp is what lasts, as `file` is gone after this statement.
    if (const std::optional<SaveFile> file = Client::GetStamp(newest.front()))
        SetStamp(file->GetGameSave());
}

void GameModel::SetStamp(const GameSave* save)
{
    // Given the model's own stamp, a copy would free the very object the caller points to.
    if (save != lastStamp.get())
        lastStamp = CopyOf(save);
}

std::string GameModel::AddStamp(std::unique_ptr<GameSave> save)
{
    // After the move `save` is empty, so the client is given the stored stamp. It must not be
    // null.
    lastStamp = std::move(save);
    return Client::Instance().AddStamp(*lastStamp);
}

void GameModel::SetClipboard(std::unique_ptr<GameSave> save)
{
    clipboard = std::move(save);
}

void GameModel::SetPlaceSave(const GameSave* save)
{
    if (save != placeSave.get())
        placeSave = CopyOf(save);
    // Told even if the save is the same one, so the view renders its image again. Null ends the
    // placing.
    Notify(&GameModelObserver::NotifyPlaceSaveChanged);
}

void GameModel::SetHistory(std::unique_ptr<Snapshot> snapshot)
{
    history = std::move(snapshot);
}
