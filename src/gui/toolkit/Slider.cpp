/*
 * Converts between a pointer position on an inset track and a whole number of steps. Presses and
 * drags go through DragTo, which runs the action only if the value changed, and Draw does the
 * reverse conversion to place the handle.
 */
#include "gui/toolkit/Slider.h"

#include "common/Maths.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Drawing.h"

#include <algorithm>

namespace ui {
namespace {

/// Between the slider's edge and its track.
constexpr int Inset = 3;

} // namespace

Slider::Slider(Point position, Point size, int steps) : Component(position, size)
{
    SetSteps(steps);
}

void Slider::SetValue(int newValue)
{
    value = std::clamp(newValue, 0, steps);
}

void Slider::SetSteps(int count)
{
    steps = std::max(count, 0);
    // Clamps the present value again, as the new range may be shorter.
    SetValue(value);
}

int Slider::TrackWidth() const
{
    return size.x - 2 * Inset;
}

void Slider::DragTo(int x)
{
    const int track = TrackWidth();
    const int before = value;
    // With a width of 106 the track is 100 wide, so at 10 steps an x of 53 gives 5. Beyond the
    // track's ends the pointer counts as at the end.
    SetValue(track > 0 ? ToInt(float(std::clamp(x - Inset, 0, track)) / float(track) * float(steps)) : 0);
    if (value != before)
        RunAction(onValueChanged, value);
}

void Slider::MousePressedOn(Point at, MouseButton)
{
    dragging = true;
    DragTo(at.x);
}

void Slider::MouseMoved(Point at, Point)
{
    if (dragging)
        DragTo(at.x);
}

void Slider::Draw(Point screenPosition)
{
    const int track = TrackWidth();
    DrawRect(screenPosition + Point(Inset, Inset), {track, size.y - 2 * Inset}, style::white);

    const int handleX = track > 0 && steps > 0 ? ToInt(float(track) / float(steps) * float(value)) : 0;
    const Point handle = screenPosition + Point(handleX + 1, 1);
    const Point handleSize{4, size.y - 2};
    FillRect(handle, handleSize, Colour::Grey(20));
    DrawRect(handle, handleSize, Colour::Grey(200));
}

} // namespace ui
