/*
 * Passes rectangles, lines and text on to the window manager's graphics, splitting points and
 * colours into separate numbers. The target is looked up on each call and not kept, so these
 * functions hold no state of their own.
 */
#include "gui/toolkit/Drawing.h"

#include "gui/toolkit/WindowManager.h"

namespace ui {

Graphics& Screen()
{
    return WindowManager::Instance().GetGraphics();
}

void FillRect(Point at, Point size, Colour colour)
{
    Screen().FillRect(at.x, at.y, size.x, size.y, colour.red, colour.green, colour.blue, colour.alpha);
}

void DrawRect(Point at, Point size, Colour colour)
{
    Screen().DrawRect(at.x, at.y, size.x, size.y, colour.red, colour.green, colour.blue, colour.alpha);
}

void DrawLine(Point from, Point to, Colour colour)
{
    Screen().DrawLine(from.x, from.y, to.x, to.y, colour.red, colour.green, colour.blue, colour.alpha);
}

void DrawText(Point at, std::string_view text, Colour colour)
{
    Screen().DrawText(at.x, at.y, text, colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace ui
