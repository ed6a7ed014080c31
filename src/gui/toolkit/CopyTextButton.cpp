/*
 * Copies on the press itself, with any mouse button, and reports through its own colours and a
 * label. The label is held by reference and must outlive the button's use.
 */
#include "gui/toolkit/CopyTextButton.h"

#include "gui/toolkit/WindowManager.h"

namespace ui {

CopyTextButton::CopyTextButton(Point position, Point size, std::string text, Label& copyLabel)
    : Button(position, size, std::move(text)), copyLabel(copyLabel)
{
    appearance.textInactive = RestingText;
    appearance.textActive = appearance.borderActive = {230, 255, 230};
    appearance.backgroundActive = style::black;
}

void CopyTextButton::MouseEntered(Point at)
{
    Button::MouseEntered(at);
    copyLabel.textColour = Colour::Grey(230);
}

void CopyTextButton::MouseLeft(Point at)
{
    Button::MouseLeft(at);
    copyLabel.textColour = RestingText;
}

void CopyTextButton::MousePressedOn(Point at, MouseButton button)
{
    constexpr Colour Copied{180, 230, 180};
    Button::MousePressedOn(at, button);
    // The full text, even where the drawn one is shortened.
    WindowManager::Instance().GetHost().SetClipboardText(GetText());
    copyLabel.SetText("Copied!");
    // Nothing in this class sets these back, so a used button stays marked.
    appearance.textInactive = appearance.textHover = Copied;
    appearance.borderInactive = appearance.borderHover = Copied;
}

} // namespace ui
