#pragma once

#include "gui/game/windows/ToolWindow.h"

class Simulation;
struct Sign;

namespace ui {
class DropDown;
class Textbox;
} // namespace ui

/// Makes, edits, moves or deletes one sign. Changes to an existing sign take effect as they are made.
class SignWindow : public ToolWindow {
public:
    static constexpr int NewSign = -1;

    /// `signID` is an index into the simulation's signs, or NewSign.
    SignWindow(Simulation& sim, int signID, ui::Point signPosition);

    // While the sign is being moved the window is hidden, and takes only the pointer and the click that ends the move.
    void DispatchDraw() override;
    void DispatchMouseMove(ui::Point at, ui::Point moved) override;
    void DispatchMouseDown(ui::Point at, ui::MouseButton button) override;
    void DispatchMouseUp(ui::Point at, ui::MouseButton button) override;
    void DispatchMouseWheel(ui::Point at, int delta) override;
    void DispatchKeyPress(const ui::KeyEvent& event) override;
    void DispatchKeyRelease(const ui::KeyEvent& event) override;

private:
    void AddJustification();
    void AddEditingControls();

    /// The sign as the form describes it.
    Sign DescribedSign() const;
    void UpdateSign();
    void Confirm();

    Simulation& sim;
    int signID;
    ui::Point signPosition;
    ui::DropDown* justification = nullptr;
    ui::Textbox* textField = nullptr;
    bool signMoving = false;
};
