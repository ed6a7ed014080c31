/*
 * Draws a push button and runs its actions when a mouse button is released. A press sets a flag,
 * and the release acts if that flag still stands. The shortened text and its position are kept
 * between frames, and are worked out again when the text or the icon changes.
 */
#include "gui/toolkit/Button.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Drawing.h"

namespace ui {

std::string Ellipsize(const std::string& text, int maxWidth, int keptWidth)
{
    if (text.empty() || Graphics::TextWidth(text) <= maxWidth)
        return text;
    // Cut at keptWidth, which callers make smaller than maxWidth so that the dots still fit.
    return text.substr(0, Graphics::CharIndexAtX(text, keptWidth)) + "...";
}

Button::Button(Point position, Point size, std::string text, std::string toolTip)
    : Component(position, size), toolTip(std::move(toolTip)), text(std::move(text))
{
    // An override in a derived class would not run from this constructor; the qualified name makes
    // that plain.
    Button::RefreshDisplayText();
}

void Button::SetText(std::string newText)
{
    text = std::move(newText);
    RefreshDisplayText();
}

void Button::SetIcon(Icon icon)
{
    appearance.icon = icon;
    RefreshDisplayText();
}

void Button::SetTogglable(bool isTogglable)
{
    togglable = isTogglable;
    toggleState = false;
}

void Button::Activate()
{
    // Checked here as well as at the press, so that a direct call, or a button disabled while held
    // down, does not run the action.
    if (enabled)
        RunAction(onClick);
}

void Button::ActivateAlternate()
{
    if (enabled)
        RunAction(onAltClick);
}

void Button::RefreshDisplayText()
{
    // For a button 100 wide, text of up to 100 pixels is kept whole and longer text is cut at 78;
    // with an icon the limits are 78 and 62.
    displayText = HasIcon() ? Ellipsize(text, size.x - 22, size.x - 38) : Ellipsize(text, size.x, size.x - 22);
    ComputeTextPosition(displayText);
}

void Button::EnsureLaidOut()
{
    // Owners may set fields such as appearance.margin directly after construction, so the text is
    // laid out again before it is first drawn.
    if (!std::exchange(laidOut, true))
        RefreshDisplayText();
}

Button::Colours Button::CurrentColours() const
{
    const ComponentStyle& look = appearance;
    // The first match wins: a disabled button shows neither press nor hover, and a pressed or
    // toggled one does not change under the pointer.
    if (!enabled)
        return {look.backgroundDisabled, look.textDisabled, look.borderDisabled};
    if (leftButtonDown || (togglable && toggleState))
        return {look.backgroundActive, look.textActive, look.borderActive};
    if (pointerInside)
        return {look.backgroundHover, look.textHover, look.borderHover};
    return {look.backgroundInactive, look.textInactive, look.borderInactive};
}

void Button::DrawBorder(Point at, Colour colour) const
{
    const Sides& border = appearance.border;
    if (border == Sides{1, 1, 1, 1}) {
        DrawRect(at, size, colour);
        return;
    }
    // The last pixel inside the button: at x = 5 and 10 wide, that is 14.
    const Point far = at + size - Point(1, 1);
    // A side's value just switches its line on; 3 draws the same line as 1.
    if (border.top)
        DrawLine(at, {far.x, at.y}, colour);
    if (border.bottom)
        DrawLine({at.x, far.y}, far, colour);
    if (border.left)
        DrawLine(at, {at.x, far.y}, colour);
    if (border.right)
        DrawLine({far.x, at.y}, far, colour);
}

void Button::Draw(Point screenPosition)
{
    EnsureLaidOut();
    const Colours colours = CurrentColours();
    // Leaves a rim of one pixel for the border.
    FillRect(screenPosition + Point(1, 1), size - Point(2, 2), colours.background);
    DrawBorder(screenPosition, colours.border);
    DrawText(screenPosition + textPosition, displayText, colours.text);
    if (HasIcon()) {
        const Point at = screenPosition + iconPosition;
        const bool onLight = colours.background.Brightness() > style::BrightBackground;
        Screen().DrawIcon(at.x, at.y, appearance.icon, enabled ? 255 : 180, onLight);
    }
}

void Button::MouseHovering(Point at)
{
    if (enabled)
        ShowToolTip(at, toolTip);
}

void Button::MouseEntered(Point)
{
    pointerInside = true;
    if (enabled)
        RunAction(onMouseEnter);
}

void Button::MouseLeft(Point)
{
    pointerInside = false;
    // Dragging off the button calls the click off, even if the pointer returns before the release.
    leftButtonDown = false;
}

void Button::MousePressedOn(Point, MouseButton button)
{
    if (!enabled)
        return;
    if (button == MouseButton::Left)
        leftButtonDown = true;
    else if (button == MouseButton::Right)
        rightButtonDown = true;
}

void Button::MouseReleasedOn(Point, MouseButton button)
{
    if (button == MouseButton::Left && std::exchange(leftButtonDown, false)) {
        // Flipped before the action runs, so that the action finds the new state.
        if (togglable)
            toggleState = !toggleState;
        Activate();
    } else if (button == MouseButton::Right && std::exchange(rightButtonDown, false)) {
        ActivateAlternate();
    }
}

} // namespace ui
