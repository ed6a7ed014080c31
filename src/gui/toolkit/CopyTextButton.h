#pragma once

#include "gui/toolkit/Button.h"
#include "gui/toolkit/Label.h"

namespace ui {

/// Copies its own text to the clipboard when pressed, and says so in a label of the same window.
class CopyTextButton : public Button {
public:
    /// The colour of the text, and of the label, while the pointer is elsewhere.
    static constexpr Colour RestingText = Colour::Grey(150);

    CopyTextButton(Point position, Point size, std::string text, Label& copyLabel);

    void MouseEntered(Point at) override;
    void MouseLeft(Point at) override;
    void MousePressedOn(Point at, MouseButton button) override;

private:
    Label& copyLabel;
};

} // namespace ui
