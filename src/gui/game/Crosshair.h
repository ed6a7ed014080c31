#pragma once

#include "gui/toolkit/Point.h"

#include <initializer_list>

/// Marks a point with a cross of contrast pixels that leaves the point itself free. `canvas` is a Surface or a
/// Renderer.
template <class Canvas>
void DrawCrosshair(Canvas& canvas, ui::Point at)
{
    constexpr int Arm = 5;
    for (const int side : {-1, 1}) {
        canvas.DrawContrastLine(at.x + side, at.y, at.x + side * Arm, at.y);
        canvas.DrawContrastLine(at.x, at.y + side, at.x, at.y + side * Arm);
    }
}
