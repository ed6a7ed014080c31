#pragma once

#include "gui/toolkit/Point.h"

namespace ui {

/// One tick of a movement that slows down as it arrives: a fifth of the way that is left, and at least a pixel.
constexpr int Glide(int current, int target)
{
    const int distance = target - current;
    const int step = distance / 5;
    return current + (step != 0 ? step : (distance > 0) - (distance < 0));
}

constexpr Point Glide(Point current, Point target)
{
    return {Glide(current.x, target.x), Glide(current.y, target.y)};
}

} // namespace ui
