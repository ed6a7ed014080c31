#pragma once

#include "gui/game/windows/ToolWindow.h"

class Simulation;

namespace ui {
class DropDown;
class Textbox;
} // namespace ui

/// Sets one field of the particle at a point, and of all particles of its type that are connected to it.
class PropertyWindow : public ToolWindow {
public:
    PropertyWindow(Simulation& sim, ui::Point target);

private:
    void OnKeyPress(const ui::KeyEvent& event) override;
    void SetProperty();

    Simulation& sim;
    ui::Point target;
    ui::DropDown* property = nullptr; ///< its values index the particle's property list
    ui::Textbox* textField = nullptr;
};
