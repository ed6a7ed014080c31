#pragma once

#include "gui/toolkit/Container.h"

#include <functional>

class GameModel;
class Tool;
class ToolButton;

namespace ui {
class Button;
}

/// The tools of the active menu, from right to left under the field. A strip too long for the screen slides as the
/// pointer moves, so that each end shows when the pointer is at that side.
class ToolStrip {
public:
    static constexpr int Top = YRES + 1;
    /// From one button to the next.
    static constexpr int Pitch = 31;

    /// `slot` is the ToolSlot of the mouse button that was clicked.
    using ToolChosen = std::function<void(int slot, Tool& tool)>;

    /// The buttons are added to the window, which owns them.
    ToolStrip(ui::Container& window, ToolChosen chosen);
    ToolStrip(const ToolStrip&) = delete;
    ToolStrip& operator=(const ToolStrip&) = delete;

    void Clear();
    void ShowTools(const GameModel& model);
    void MarkActiveTools(const GameModel& model);
    void FollowPointer(ui::Point pointer);

private:
    void ScrollTo(int offset);
    /// The buttons slide under the pointer, which the window does not notice.
    void MarkHovered(ui::Point pointer);

    ui::Container& window;
    ToolChosen chosen;
    ui::Button& indicator; ///< shows which part of the strip is on the screen
    std::vector<Tool*> tools;
    std::vector<ToolButton*> buttons; ///< one for each of the tools
    int scroll = 0;                   ///< 0 or negative
};
