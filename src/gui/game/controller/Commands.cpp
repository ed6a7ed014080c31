// The small switches behind keys, buttons and script functions.

#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/GameView.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/Sparks.h"

namespace {

// Indexed by the mode's number. StepMode takes the length of the array for the count of modes, so
// a new mode needs its tip here.
constexpr const char* gravityModeTips[] = {"Gravity: Vertical", "Gravity: Off", "Gravity: Radial"};
constexpr const char* airModeTips[] = {"Air: On", "Air: Pressure Off", "Air: Velocity Off", "Air: Off",
                                       "Air: No Update"};
constexpr int GridSizeCount = 10;

/// Steps to the next mode and returns its tip. Saves and scripts may have set any value; the first mode follows those.
const char* StepMode(int& mode, std::span<const char* const> tips)
{
    // With three tips, 0 becomes 1 and 1 becomes 2, while 2, 7 and -1 all lead to 0. The index
    // below is thus in range whatever came in.
    mode = mode >= 0 && mode < std::ssize(tips) - 1 ? mode + 1 : 0;
    return tips[mode];
}

} // namespace

void GameController::SwitchGravity()
{
    model->SetInfoTip(StepMode(model->GetSimulation().gravityMode, gravityModeTips));
}

void GameController::SwitchAir()
{
    model->SetInfoTip(StepMode(model->GetSimulation().air.airMode, airModeTips));
}

void GameController::ToggleAHeat()
{
    model->SetAHeatEnable(!model->GetAHeatEnable());
}

void GameController::ToggleNewtonianGravity()
{
    NewtonianGravity& gravity = model->GetSimulation().gravity;
    gravity.Enabled() ? gravity.Stop() : gravity.Start();
    // Gravity is started and stopped on the simulation itself, not through the model's setter, so
    // the quick options have to be told from here.
    model->UpdateQuickOptions();
}

void GameController::InvertAirSim()
{
    model->GetSimulation().air.Invert();
}

void GameController::ResetAir()
{
    Simulation& sim = model->GetSimulation();
    sim.air.Clear();
    // These particles carry past pressures of their own, which would otherwise outlast the air
    // that was just cleared.
    for (Particle& part : sim.parts)
        if (part.type == QX_GLAS || part.type == QX_QRTZ || part.type == QX_TUNG)
            part.pressureHistory[0] = part.pressureHistory[1] = 0;
}

void GameController::ResetSpark()
{
    ResetSparks(model->GetSimulation(), 0);
}

void GameController::FrameStep()
{
    model->FrameStep(1);
    // Set whatever the state was before, so a running field ends up paused as well.
    model->SetPaused(true);
}

void GameController::ClearSim()
{
    // Without a current save, a later upload begins a new record instead of carrying on the old
    // one.
    model->SetSave(std::nullopt);
    model->ClearSimulation();
}

int GameController::GetReplaceModeFlags() const
{
    return model->GetSimulation().replaceModeFlags;
}

void GameController::SetReplaceModeFlags(int flags)
{
    model->GetSimulation().replaceModeFlags = flags;
}

void GameController::SetPaused(bool paused)
{
    model->SetPaused(paused);
}

void GameController::TogglePaused()
{
    model->SetPaused(!model->GetPaused());
}

// The display

void GameController::SetDecoration(bool enabled)
{
    model->SetDecorationsEnabled(enabled);
}

void GameController::ToggleDecoration()
{
    model->SetDecorationsEnabled(!model->GetDecorationsEnabled());
}

void GameController::ToggleGravityGrid()
{
    model->SetGravityGridShown(!model->GetGravityGridShown());
    model->UpdateQuickOptions();
}

void GameController::AdjustGridSize(int direction)
{
    int& size = model->GetRenderer().gridSize;
    // Stepping back adds 9 rather than -1, as the remainder of a negative number would be
    // negative: from 0 it goes to 9, and from 9 forward to 0.
    size = (size + (direction > 0 ? 1 : GridSizeCount - 1)) % GridSizeCount;
}

bool GameController::GetHudVisible() const
{
    return view->GetHudEnable();
}

void GameController::SetHudVisible(bool visible)
{
    view->SetHudEnable(visible);
}

bool GameController::GetDebugHudVisible() const
{
    return view->GetDebugHUD();
}

void GameController::SetDebugHudVisible(bool visible)
{
    view->SetDebugHUD(visible);
}

void GameController::LoadRenderPreset(int preset)
{
    // The number indexes the presets unchecked below, so one out of range is ignored here.
    if (preset < 0 || preset >= RenderPresetCount)
        return;
    model->SetInfoTip(Renderer::presets[preset].name);
    model->GetRenderer().ApplyPreset(Renderer::presets[preset]);
}

// Menus, colours and names

void GameController::SetActiveMenu(int menu)
{
    if (menu < 0 || menu >= MenuSectionCount)
        return;
    model->SetActiveMenu(menu);
    model->SetColourSelectorVisible(menu == SC_DECO);
}

void GameController::SetActiveColourPreset(int preset)
{
    model->SetActiveColourPreset(preset);
}

void GameController::SetColour(ui::Colour colour)
{
    model->SetDecorationColour(colour);
    // The active preset is overwritten as well, so it follows the colour that is chosen while it
    // is active.
    model->SetActivePresetColour(colour);
}

std::string GameController::GetElementName(int type, int ctype) const
{
    // The ctype serves as an index only when it is a life type. Otherwise the name is that of the
    // element itself, and a number that is no element gives an empty string.
    if (type == QX_LIFE && IsLifeType(ctype))
        return lifeTypes[ctype].name;
    return IsElementId(type) ? model->GetSimulation().elements[type].Name : "";
}

std::string GameController::GetWallName(int wallType)
{
    return wallType >= 0 && wallType < WallTypeCount ? wallTypes[wallType].name : "";
}
