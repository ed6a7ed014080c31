// Stamps, the clipboard, placing a save, and undo.

#include "gui/dialogues/ErrorMessage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/save/GameSave.h"

std::unique_ptr<GameSave> GameController::SaveRegion(ui::Point a, ui::Point b) const
{
    a = ClampToField(a);
    b = ClampToField(b);
    std::unique_ptr<GameSave> save = model->GetSimulation().SaveArea(a.x, a.y, b.x, b.y);
    save->paused = model->GetPaused();
    return save;
}

std::string GameController::StampRegion(ui::Point a, ui::Point b)
{
    const std::string id = model->AddStamp(SaveRegion(a, b));
    // AddStamp signals failure by an empty id, which is also passed on to the caller.
    if (id.empty())
        ui::Open<ErrorMessage>("Could not create stamp", "Error generating save file");
    return id;
}

void GameController::CopyRegion(ui::Point a, ui::Point b)
{
    model->SetClipboard(SaveRegion(a, b));
}

void GameController::CutRegion(ui::Point a, ui::Point b)
{
    CopyRegion(a, b);
    // Clamped just as in SaveRegion, so that both work from the same corners. The first has to be
    // the upper left one, or the extent comes out negative.
    const ui::Point corner = ClampToField(a), extent = ClampToField(b) - corner;
    model->GetSimulation().ClearArea(corner.x, corner.y, extent.x, extent.y);
}

void GameController::LoadClipboard()
{
    BeginPlacing(model->GetClipboard());
}

void GameController::LoadStamp()
{
    BeginPlacing(model->GetStamp());
}

void GameController::BeginPlacing(const GameSave* save)
{
    model->SetPlaceSave(save);
    try {
        // A save may come still packed, and unpacking is where bad data shows up as a
        // ParseException. A null save passes through with nothing to unpack.
        if (GameSave* placed = model->GetPlaceSave(); placed && placed->IsPacked())
            placed->Unpack();
    } catch (const ParseException& error) {
        // The save was set before it was unpacked, so it has to be taken out again.
        model->SetPlaceSave(nullptr);
        ReportUnusableSave(error);
    }
}

void GameController::TranslateSave(ui::Point offset)
{
    ReshapePlaceSave(MakeMatrix(1, 0, 0, 1), offset);
}

void GameController::TransformSave(Matrix2D transform)
{
    ReshapePlaceSave(transform, {});
}

void GameController::ReshapePlaceSave(Matrix2D transform, ui::Point offset)
{
    if (GameSave* save = model->GetPlaceSave()) {
        save->Transform(transform, MakeVector(float(offset.x), float(offset.y)));
        // This hands the model the very save it already holds, changed in place, so SetPlaceSave
        // must put up with that.
        model->SetPlaceSave(save);
    }
}

void GameController::PlaceSave(ui::Point position)
{
    GameSave* save = model->GetPlaceSave();
    if (!save)
        return;
    // Taken before the save goes in, so that Undo leads back to the field without it.
    TakeUndoSnapshot();
    model->GetSimulation().LoadAt(position.x, position.y, save);
    // A paused save pauses the field, but one that runs does not set a paused field going.
    model->SetPaused(model->GetPaused() || save->paused);
}

void GameController::TakeUndoSnapshot()
{
    model->SetHistory(model->GetSimulation().CreateSnapshot());
}

void GameController::Undo()
{
    // The snapshot is not used up here, so a second Undo restores the same state.
    if (const Snapshot* snapshot = model->GetHistory())
        model->GetSimulation().Restore(*snapshot);
}
