/*
 * Both functions round the direction from start to end to the nearest allowed angle, then rebuild
 * the end at its old distance, rounded to whole pixels.
 */
#include "gui/game/view/Snapping.h"

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

double AngleOf(ui::Point way)
{
    return std::atan2(double(way.y), double(way.x));
}

ui::Point TurnedTo(ui::Point start, ui::Point end, double angle)
{
    const ui::Point way = end - start;
    const float length = std::sqrt(float(way.x * way.x + way.y * way.y));
    return {int(float(start.x) + 0.5f + std::cos(float(angle)) * length),
            int(float(start.y) + 0.5f + std::sin(float(angle)) * length)};
}

} // namespace

ui::Point SnapLineEnd(ui::Point start, ui::Point end)
{
    // A way of (10, 4) points at about 22 degrees, which rounds to 0 eighths and gives (11, 0).
    const double eighths = std::floor(AngleOf(end - start) * 4 / pi + 0.5);
    return TurnedTo(start, end, eighths * pi / 4);
}

ui::Point SnapRectCorner(ui::Point start, ui::Point corner)
{
    // Adding an eighth of a turn puts the diagonals on whole quarters for the rounding, and it is
    // taken off again afterwards. A way of (10, 4) becomes (8, 8).
    const double quarters = std::floor((AngleOf(corner - start) + pi / 4) * 2 / pi + 0.5);
    return TurnedTo(start, corner, quarters * pi / 2 - pi / 4);
}
