#pragma once

#include "gui/toolkit/Button.h"

/// A button whose left and right parts each have an action and a tool tip.
class SplitButton : public ui::Button {
public:
    SplitButton(ui::Point position, ui::Point size, std::string text, std::string toolTip, std::string secondToolTip,
                int splitOffset);

    /// Without the dividing line the second tool tip serves both parts, but each keeps its action.
    bool splitVisible = true;
    /// For the right part.
    std::string secondToolTip;

    /// In place of SetAction.
    void SetSplitActions(Action leftPart, Action rightPart);

    void Draw(ui::Point screenPosition) override;
    void MouseHovering(ui::Point at) override { ShowPartToolTip(at); }
    void MouseEntered(ui::Point at) override;
    void MousePressedOn(ui::Point at, ui::MouseButton button) override;

private:
    void RefreshDisplayText() override;
    void ShowPartToolTip(ui::Point at);

    int splitOffset; ///< from the left edge
    bool leftPartPressed = false;
};
