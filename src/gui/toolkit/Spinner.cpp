/*
 * Draws a ring of short strokes from dark to light, and turns it by one stroke spacing every
 * fourth tick, whatever time has passed.
 */
#include "gui/toolkit/Spinner.h"

#include "common/Maths.h"
#include "gui/toolkit/Drawing.h"

#include <cmath>

namespace ui {
namespace {

constexpr int StrokeCount = 24;
constexpr int StrokeLength = 3;
constexpr float StrokeSpacing = 0.25f; ///< radians
constexpr float GreyPerRadian = 42.5f;
constexpr int TicksPerStep = 4;

} // namespace

void Spinner::Tick(float)
{
    tickCount = (tickCount + 1) % TicksPerStep;
    if (tickCount == 0)
        angle += StrokeSpacing;
}

void Spinner::Draw(Point screenPosition)
{
    const int radius = size.x / 2;
    const Point centre = screenPosition + Point(radius, size.y / 2);
    for (int stroke = 0; stroke < StrokeCount; stroke++) {
        // The last stroke leads by 5.75 radians, just short of a full turn, which gives a grey of
        // about 244 and so stays below 255.
        const float lead = StrokeSpacing * float(stroke);
        const auto pointAt = [&](int distance) {
            // Sine goes with x and cosine with y, so angle 0 points down the screen.
            return Point(ToInt(float(centre.x) + std::sin(angle + lead) * float(distance)),
                         ToInt(float(centre.y) + std::cos(angle + lead) * float(distance)));
        };
        DrawLine(pointAt(radius), pointAt(radius + StrokeLength), Colour::Grey(ToInt(GreyPerRadian * lead)));
    }
}

} // namespace ui
