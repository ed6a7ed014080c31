/*
 * Flips an on/off state on a press of any mouse button and draws it as a box with a mark, followed
 * by an icon or a text.
 */
#include "gui/toolkit/Checkbox.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Drawing.h"

namespace ui {

Checkbox::Checkbox(Point position, Point size, std::string text, std::string toolTip)
    : Component(position, size), toolTip(std::move(toolTip)), text(std::move(text))
{}

void Checkbox::MousePressedOn(Point, MouseButton)
{
    // Flipped first, so that the action receives the new state and reads the same from `checked`.
    checked = !checked;
    RunAction(onClick, checked);
}

void Checkbox::Draw(Point screenPosition)
{
    const Colour colour = style::white.WithAlpha(pointerInside ? 255 : 200);
    const Point mark = screenPosition + Point(5, 5);
    const Point markSize{6, 6};
    if (checked)
        FillRect(mark, markSize, style::white);
    // Gives an unchecked box a fainter mark while the pointer is on it.
    if (pointerInside)
        FillRect(mark, markSize, style::white.WithAlpha(170));
    DrawRect(screenPosition + Point(2, 2), {12, 12}, colour);

    if (HasIcon())
        Screen().DrawIcon(screenPosition.x + 16, screenPosition.y + 3, appearance.icon, colour.alpha);
    else
        DrawText(screenPosition + Point(18, 4), text, colour);
}

} // namespace ui
