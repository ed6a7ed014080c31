#pragma once

// The sets of pixels that drawing visits. Any coordinates are allowed, and cost no more than those near the field.

#include "common/Dimensions.h"
#include "simulation/BrushMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

/// Calls visit(x, y) row by row for the pixels of the field between two corners, which may come in either order.
template <typename Visit>
void ForEachInBox(int x1, int y1, int x2, int y2, Visit visit)
{
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), XRES - 1);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), YRES - 1);
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            visit(x, y);
}

/// Calls visit(x, y) row by row for the pixels of the field that the brush covers when it is centred on (x, y).
template <typename Visit>
void ForEachUnderBrush(int x, int y, const BrushMask& brush, Visit visit)
{
    if (x < -brush.radiusX || y < -brush.radiusY || x >= XRES + brush.radiusX || y >= YRES + brush.radiusY)
        return;
    const int left = x - brush.radiusX, top = y - brush.radiusY;
    ForEachInBox(left, top, x + brush.radiusX, y + brush.radiusY, [&](int px, int py) {
        if (brush.Covers(px - left, py - top))
            visit(px, py);
    });
}

/// Calls visit(x, y) along a line, in the direction in which its longer coordinate grows. A `watertight` line also
/// gets the corner pixel of each diagonal step. Points too far from the field for any brush to reach it are left out.
template <typename Visit>
void ForEachOnLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool watertight, Visit visit)
{
    constexpr std::int64_t Reach = 4096;

    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const auto plot = [&](std::int64_t along, std::int64_t across) {
        if (std::abs(across) <= Reach)
            steep ? visit(int(across), int(along)) : visit(int(along), int(across));
    };

    const float slope = x1 == x2 ? 0 : float(std::abs(y2 - y1)) / float(x2 - x1);
    const int stepY = y1 < y2 ? 1 : -1;
    std::int64_t x = x1, y = y1;
    float error = 0;
    if (x1 < -Reach && x1 != x2) {
        const double rise = double(-Reach - x1) * double(std::abs(y2 - y1)) / double(x2 - x1);
        x = -Reach;
        y += stepY * std::llround(rise);
        error = float(rise - std::round(rise));
    }

    for (; x <= std::min(x2, Reach); x++) {
        plot(x, y);
        error += slope;
        if (error >= 0.5f) {
            y += stepY;
            if (watertight && (stepY > 0 ? y <= y2 : y >= y2))
                plot(x, y);
            error -= 1;
        }
    }
}

/// The points at which a brush is stamped along a line. A brush of one pixel leaves no diagonal gaps.
template <typename Visit>
void ForEachStamp(int x1, int y1, int x2, int y2, const BrushMask& brush, Visit visit)
{
    ForEachOnLine(x1, y1, x2, y2, brush.radiusX + brush.radiusY == 0, visit);
}
