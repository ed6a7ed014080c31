// The keys of the game screen. Those that the stick figures share are the controller's: see controller/Input.cpp.

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/game/GameController.h"
#include "gui/game/view/KeyBinding.h"
#include "gui/toolkit/WindowManager.h"
#include "simulation/Simulation.h"

namespace key = ui::key;

/// Makes a binding's action of an expression, which may use `view`, `game` and `event`.
#define DO(...)                                                                                                        \
    []([[maybe_unused]] GameView& view, [[maybe_unused]] GameController& game,                                         \
       [[maybe_unused]] const ui::KeyEvent& event) { __VA_ARGS__; }

// The bindings used outside a selection; 'z' and Space also come here during one. RunBinding takes
// the first entry that fits, so for each key the entries with a modifier must precede the one
// without: were plain 'r' first, Ctrl+R would toggle recording instead of reloading. Ctrl+Shift+G
// toggles the gravity grid, as its Ctrl entry stands before the Shift one. Digits are absent
// because OnKeyPress hands them to LoadPreset.
std::span<const GameView::KeyBinding> GameView::DrawingKeys()
{
    using enum KeyBinding::Modifier;
    // Static because the returned span merely points at the array.
    static constexpr KeyBinding bindings[] = {
        // The program
        {key::Escape, None, DO(ExitPrompt())},
        {'q', None, DO(ExitPrompt())},
        {'`', None, DO(game.ShowConsole())},
        {'i', Ctrl, DO(game.Install())},
        {'p', None, DO(view.capture.screenshotPending = true)},
        {'r', Ctrl, DO(game.ReloadSim())},
        {'r', None, DO(view.ToggleRecording())},

        // Editing
        {'z', Ctrl, DO(game.Undo())},
        {'c', Ctrl, DO(view.BeginSelection(SelectionMode::Copy))},
        {'x', Ctrl, DO(view.BeginSelection(SelectionMode::Cut))},
        {'v', Ctrl, DO(game.LoadClipboard())},
        {'k', None, DO(game.OpenStamps())},
        {'l', None, DO(view.PlaceLastStamp())},

        // Tools
        {key::Tab, None, DO(game.ChangeBrush())},
        {'[', None, DO(view.AdjustSize(-1, !event.alt))},
        {']', None, DO(view.AdjustSize(1, !event.alt))},
        {'e', None, DO(game.OpenElementSearch())},
        {'b', Ctrl, DO(game.ToggleDecoration())},
        {'b', None, DO(view.ToggleDecorationMenu())},
        {key::Insert, None, DO(view.ToggleReplaceFlag(REPLACE_MODE))},
        {key::Delete, None, DO(view.ToggleReplaceFlag(SPECIFIC_DELETE))},
        {key::LeftShift, None, DO(view.PressModifier(view.shiftHeld, event))},
        {key::RightShift, None, DO(view.PressModifier(view.shiftHeld, event))},
        {key::LeftCtrl, None, DO(view.PressModifier(view.ctrlHeld, event))},
        {key::RightCtrl, None, DO(view.PressModifier(view.ctrlHeld, event))},
        {key::LeftAlt, None, DO(view.altHeld = true)},
        {key::RightAlt, None, DO(view.altHeld = true)},

        // The simulation
        {key::Space, None, DO(game.TogglePaused())},
        {'f', None, DO(game.FrameStep())},
        {'=', Ctrl, DO(game.ResetSpark())},
        {'=', None, DO(game.ResetAir())},
        {'i', None, DO(game.InvertAirSim())},
        {'y', None, DO(game.SwitchAir())},
        {'u', None, DO(game.ToggleAHeat())},
        {'n', None, DO(game.ToggleNewtonianGravity())},

        // The display. The digits choose its presets.
        {'z', None, DO(view.ShowZoom())},
        {'g', Ctrl, DO(game.ToggleGravityGrid())},
        {'g', Shift, DO(game.AdjustGridSize(-1))},
        {'g', None, DO(game.AdjustGridSize(1))},
        {key::F1, None, DO(view.introduction.Toggle())},
        {'h', Ctrl, DO(view.introduction.Toggle())},
        {'h', None, DO(view.hudVisible = !view.hudVisible)},
    };
    return bindings;
}

// The bindings used while a save is being placed. Movement has two keys per direction, and y grows
// downwards, so up is -1.
std::span<const GameView::KeyBinding> GameView::PlacingKeys()
{
    using enum KeyBinding::Modifier;
    // Mirror negates x and keeps y, a left-right flip. QuarterTurn swaps the axes and negates one
    // of them, so four presses bring the save back to its first orientation.
    static constexpr Matrix2D Mirror = MakeMatrix(-1, 0, 0, 1), QuarterTurn = MakeMatrix(0, 1, -1, 0);
    static constexpr KeyBinding bindings[] = {
        {'r', Shift, DO(game.TransformSave(Mirror))}, {'r', None, DO(game.TransformSave(QuarterTurn))},
        {'w', None, DO(game.TranslateSave({0, -1}))}, {key::Up, None, DO(game.TranslateSave({0, -1}))},
        {'s', None, DO(game.TranslateSave({0, 1}))},  {key::Down, None, DO(game.TranslateSave({0, 1}))},
        {'a', None, DO(game.TranslateSave({-1, 0}))}, {key::Left, None, DO(game.TranslateSave({-1, 0}))},
        {'d', None, DO(game.TranslateSave({1, 0}))},  {key::Right, None, DO(game.TranslateSave({1, 0}))},
    };
    return bindings;
}

// Expects a key from '0' to '9', which OnKeyPress ensures: '7' loads preset 7. Preset 10 is beyond
// a single digit, so Shift+1 stands for it, but only while the debug line is visible; otherwise
// Shift+1 loads preset 1.
void GameView::LoadPreset(const ui::KeyEvent& event)
{
    constexpr int LifeGradientPreset = 10;
    const bool forDebugging = event.key == '1' && event.shift && debugLineVisible;
    controller.LoadRenderPreset(forDebugging ? LifeGradientPreset : event.key - '0');
}

void GameView::ShowZoom()
{
    // Opening the zoom abandons a stroke in progress, except a straight line or one with the wind
    // tool.
    if (strokeMode != StrokeMode::Line && !IsWindToolActive())
        strokeActive = false;
    // An unpinned zoom lasts only as long as the key is held, since OnKeyRelease closes it.
    zoomPinned = false;
    controller.SetZoomEnabled(true);
}

// The visible colour row tells that the decoration menu is open. Leaving goes back to previousMenu
// but does not undo the decoration display or the pause that opening switched on.
void GameView::ToggleDecorationMenu()
{
    if (colourRow.IsShown())
        return controller.SetActiveMenu(previousMenu);
    controller.SetDecoration(true);
    controller.SetPaused(true);
    controller.SetActiveMenu(SC_DECO);
}

void GameView::PlaceLastStamp()
{
    controller.LoadStamp();
    // Drops any stroke that was under way and its mode, so neither carries on once the stamp is
    // dealt with.
    strokeActive = false;
    strokeMode = StrokeMode::Freehand;
}

void GameView::ToggleReplaceFlag(int flag)
{
    // Flips only the given flag, so a second press restores it and the other flag is passed on as
    // it was.
    controller.SetReplaceModeFlags(controller.GetReplaceModeFlags() ^ flag);
}

// Stopping is immediate, but starting waits for the answer. Recording stays off while the prompt
// is open, so the prompt's own frames are not written, and declining leaves it off. The callback
// holds `this`, so the view must outlive the prompt.
void GameView::ToggleRecording()
{
    if (std::exchange(capture.recording, false))
        return;
    ui::Open<ConfirmPrompt>("Recording",
                            "You're about to start recording all drawn frames. This may use a load of hard disk space.",
                            [this](bool confirmed) { capture.recording = confirmed; });
}

void GameView::ExitPrompt()
{
    ui::Open<ConfirmPrompt>("You are about to quit", "Are you sure you want to exit the game?", [](bool confirmed) {
        if (confirmed)
            ui::WindowManager::Instance().Quit();
    });
}
