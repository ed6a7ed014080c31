#pragma once

#include "graphics/Graphics.h"
#include "gui/toolkit/Point.h"
#include "gui/toolkit/Style.h"

// The screen's drawing operations in the toolkit's own terms.

namespace ui {

/// The frame that the window manager is drawing.
Graphics& Screen();

/// Whether a rectangle lies on the screen or touches its top or left edge.
constexpr bool ReachesScreen(Point at, Point size)
{
    return at.x + size.x >= 0 && at.y + size.y >= 0 && at.x < ScreenWidth && at.y < ScreenHeight;
}

void FillRect(Point at, Point size, Colour colour);
void DrawRect(Point at, Point size, Colour colour);
void DrawLine(Point from, Point to, Colour colour);
void DrawText(Point at, std::string_view text, Colour colour);

} // namespace ui
