#pragma once

#include "gui/game/tools/Tool.h"
#include "gui/toolkit/Button.h"

/// Shows a tool or a colour preset. The colour of its border tells which ToolSlot it fills, and a click with any of
/// the three mouse buttons sets that state before the action runs.
class ToolButton : public ui::Button {
public:
    static constexpr ui::Point Size{30, 18};
    static constexpr ui::Point IconSize{26, 14};

    ToolButton(ui::Point position, ui::Point size, std::string text = "", std::string toolTip = "");

    /// Takes the tool's colour and description, and its icon or else its name.
    void ShowTool(const Tool& tool);
    /// The same with another icon than the tool's own.
    void ShowTool(const Tool& tool, std::optional<PixelBuffer> icon);

    /// A ToolSlot.
    int GetSelectionState() const { return selectionState; }
    void SetSelectionState(int state);

    void Draw(ui::Point screenPosition) override;
    void MousePressedOn(ui::Point at, ui::MouseButton button) override;
    void MouseReleasedOn(ui::Point at, ui::MouseButton button) override;

private:
    int selectionState = NoToolSlot;
};
