// How keys reach their bindings, and what the modifier keys do to the drawing mode and the tools' strength.

#include "gui/game/GameController.h"
#include "gui/game/view/KeyBinding.h"

namespace key = ui::key;

namespace {

constexpr float ShiftStrength = 10, CtrlStrength = 0.1f;

} // namespace

// The controller sees each key first. When it returns false the window never gets the key, so no
// binding runs.
void GameView::DispatchKeyPress(const ui::KeyEvent& event)
{
    if (controller.KeyPress(event))
        Window::DispatchKeyPress(event);
}

void GameView::DispatchKeyRelease(const ui::KeyEvent& event)
{
    if (controller.KeyRelease(event))
        Window::DispatchKeyRelease(event);
}

void GameView::OnKeyPress(const ui::KeyEvent& event)
{
    introduction.Dismiss();
    // Zoom and pause stay available during a selection. These two keys go to DrawingKeys even
    // while a save is being placed.
    const bool worksWhileSelecting = event.key == 'z' || event.key == key::Space;
    if (IsSelecting() && !worksWhileSelecting) {
        if (selectionMode == SelectionMode::PlaceSave)
            RunBinding(PlacingKeys(), event);
    } else if (event.key >= '0' && event.key <= '9') {
        LoadPreset(event);
    } else {
        RunBinding(DrawingKeys(), event);
    }
}

void GameView::RunBinding(std::span<const KeyBinding> bindings, const ui::KeyEvent& event)
{
    for (const KeyBinding& binding : bindings)
        if (binding.Fits(event))
            return binding.action(*this, controller, event);
}

void GameView::OnKeyRelease(const ui::KeyEvent& event)
{
    // The modifiers still held choose the new mode: Shift alone a line, Ctrl alone a rectangle,
    // both a fill. With neither held, a stroke under way keeps its mode and the return to freehand
    // is put off.
    if ((event.ctrl || event.shift) && strokeMode != StrokeMode::Freehand)
        strokeMode = !event.ctrl ? StrokeMode::Line : !event.shift ? StrokeMode::Rectangle : StrokeMode::Fill;
    else if (strokeActive)
        revertToFreehand = true;
    else
        strokeMode = StrokeMode::Freehand;

    switch (event.key) {
    case 'z':
        // A pinned zoom survives the release of its key.
        if (!event.ctrl && !event.alt && !zoomPinned)
            controller.SetZoomEnabled(false);
        break;
    case key::LeftShift:
    case key::RightShift: ReleaseModifier(shiftHeld); break;
    case key::LeftCtrl:
    case key::RightCtrl: ReleaseModifier(ctrlHeld); break;
    case key::LeftAlt:
    case key::RightAlt: altHeld = false; break;
    }
}

/// The releases of whatever is held will go to the other window.
void GameView::OnBlur()
{
    altHeld = false;
    // Each release applies the strength again: with both held it goes to 10 here, as Shift still
    // counts, and to 1 after the next line.
    ReleaseModifier(ctrlHeld);
    ReleaseModifier(shiftHeld);
    strokeActive = false;
    strokeMode = StrokeMode::Freehand;
}

/// Before a stroke, Shift and Ctrl choose its mode. During one they scale the tool's strength instead, as both together
/// do for the simulation's tools, which cannot fill.
void GameView::PressModifier(bool& held, const ui::KeyEvent& event)
{
    // Told apart by address, so `held` must be one of the two members and not a copy.
    const bool isShift = &held == &shiftHeld;
    if (!strokeActive) {
        if (!std::exchange(revertToFreehand, false))
            strokeStart = controller.ToSimulationPoint(pointerPosition);
        if (isShift ? event.ctrl : event.shift)
            strokeMode = simToolActive ? StrokeMode::Freehand : StrokeMode::Fill;
        else
            strokeMode = isShift ? StrokeMode::Line : StrokeMode::Rectangle;
    }
    // A repeat of a key already held ends here, without setting the strength again.
    if (std::exchange(held, true))
        return;
    bar.SetLocalMode(ctrlHeld);
    if (strokeActive || (simToolActive && strokeMode == StrokeMode::Freehand))
        ApplyToolStrength();
}

void GameView::ReleaseModifier(bool& held)
{
    if (!std::exchange(held, false))
        return;
    bar.SetLocalMode(ctrlHeld);
    ApplyToolStrength();
}

void GameView::ApplyToolStrength()
{
    // Shift wins when both are held, giving 10 rather than 0.1.
    controller.SetToolStrength(shiftHeld ? ShiftStrength : ctrlHeld ? CtrlStrength : 1);
}
