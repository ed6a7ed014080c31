#pragma once

#include "gui/toolkit/WindowActivity.h"

#include <functional>

class GameModel;
class Tool;
class ToolButton;

namespace ui {
class Textbox;
}

/// Finds a tool by a part of its name, among all tools of the model, those in no menu included.
class ElementSearchActivity : public WindowActivity {
public:
    /// `slot` is the ToolSlot of the mouse button that chose the tool.
    using ToolChosen = std::function<void(int slot, Tool* tool)>;

    ElementSearchActivity(const GameModel& model, ToolChosen chosen);

private:
    void OnDraw() override;
    void OnKeyPress(const ui::KeyEvent& event) override;

    void SearchTools(const std::string& query);
    void AddResult(Tool& tool);
    void Choose(int slot, Tool& tool);

    const GameModel& model;
    ToolChosen chosen;
    ui::Textbox* searchField = nullptr;
    std::vector<ToolButton*> toolButtons;
    Tool* firstResult = nullptr; ///< what Return and "OK" choose
};
