/*
 * Scrolls a panel's children by way of viewOffset.y, the negated whole-pixel form of the
 * fractional scroll. The wheel only adds velocity and a press only sets flags; Tick then glides,
 * slides the bar and steps towards a held press. Dragging the thumb sets the position straight
 * from MouseMoved. Positions may briefly be out of range until Glide clamps them.
 */
#include "gui/toolkit/ScrollPanel.h"

#include "common/Maths.h"
#include "gui/toolkit/Drawing.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int FullBarWidth = 6;
constexpr float VelocityPerWheelStep = 2;
constexpr float VelocityKept = 0.98f; ///< per tick
constexpr float SlowestVelocity = 0.5f;
constexpr float ThumbLengthsPerTick = 0.1f; ///< while the bar is held beside the thumb

} // namespace

ScrollPanel::Limit ScrollPanel::GetScrollLimit() const
{
    return viewOffset.y == 0 ? Limit::Top : viewOffset.y == -maxScroll ? Limit::Bottom : Limit::None;
}

void ScrollPanel::SetScrollPosition(int pixels)
{
    scroll = float(pixels);
    viewOffset.y = -pixels;
}

// Call only when CanScroll holds, since this divides by the inner height. With a height of 100, an
// inner height of 400 and a scroll of 150 out of 300, the length is 25 and the top 37.5.
ScrollPanel::Thumb ScrollPanel::GetThumb() const
{
    const float height = float(size.y);
    const float length = height / float(innerSize.y) * height;
    return {viewOffset.y < 0 ? (height - length) * scroll / float(maxScroll) : 0, length};
}

void ScrollPanel::Glide()
{
    if (std::abs(velocity) < SlowestVelocity)
        velocity = 0;
    const float target = scroll + velocity;
    // Slow movement adds up in scroll, and the view shifts only when the whole-pixel value
    // changes.
    const bool movedAPixel = ToInt(target) != ToInt(scroll);
    scroll = target;
    velocity *= VelocityKept;

    if (target < 0) {
        SetScrollPosition(0);
        velocity = 0;
    } else if (target > float(maxScroll)) {
        SetScrollPosition(maxScroll);
        if (movedAPixel)
            velocity = 0;
    } else if (movedAPixel) {
        viewOffset.y = -ToInt(target);
    }
}

void ScrollPanel::SlideBar()
{
    if (mouseInside)
        scrollBarWidth = std::min(scrollBarWidth + 1, FullBarWidth);
    else if (!dragging)
        scrollBarWidth = std::max(scrollBarWidth - 1, 0);
}

void ScrollPanel::StepTowardsPress()
{
    const Thumb thumb = GetThumb();
    float step = 0;
    if (thumb.top >= float(pressY))
        step = -ThumbLengthsPerTick * thumb.length;
    else if (float(pressY) >= thumb.top + thumb.length)
        step = ThumbLengthsPerTick * thumb.length;
    else
        seekingPress = false;
    // The step is in content pixels: a thumb 25 long scrolls by 2.5 a tick until it covers the
    // pressed height.
    scroll += step;
    viewOffset.y = ToInt(float(viewOffset.y) - step);
}

void ScrollPanel::Tick(float dt)
{
    // Comes first because the owner may have changed innerSize, and Glide clamps to this limit.
    maxScroll = std::max(innerSize.y - size.y, 0);
    Glide();
    SlideBar();
    if (inBarColumn && seekingPress && !dragging && CanScroll())
        StepTowardsPress();
    Panel::Tick(dt);
}

void ScrollPanel::MouseMoved(Point at, Point moved)
{
    if (CanScroll()) {
        const Thumb thumb = GetThumb();
        if (dragging) {
            // Leaving by the left side takes the drag back.
            const float dragged = at.x > 0 ? float(at.y - pressY) / float(size.y) * float(innerSize.y) : 0;
            SetScrollPosition(ToInt(dragged + float(dragStartScroll)));
        }
        const bool onBar = at.x > size.x - scrollBarWidth && at.x < size.x;
        // Stays set until the button is released, so a held press goes on scrolling when the
        // pointer strays off the bar.
        inBarColumn |= onBar;
        // Once on the thumb, the pointer counts as on it until it leaves the bar, even if the
        // thumb moves away beneath it.
        onThumb = onBar && (onThumb || (float(at.y) > thumb.top && float(at.y) < thumb.top + thumb.length));
    }
    Panel::MouseMoved(at, moved);
}

void ScrollPanel::OwnMousePressedOn(Point at, MouseButton)
{
    if (onThumb) {
        dragging = true;
        dragStartScroll = ToInt(scroll);
    }
    // Serves both as the origin of a drag and as the height that the thumb seeks.
    pressY = at.y;
    seekingPress = true;
}

void ScrollPanel::MouseButtonUp(Point inWindow, MouseButton button)
{
    dragging = inBarColumn = seekingPress = false;
    Panel::MouseButtonUp(inWindow, button);
}

void ScrollPanel::MouseWheelOver(Point at, int delta)
{
    // A positive delta scrolls towards the top.
    velocity -= VelocityPerWheelStep * float(delta);
    Panel::MouseWheelOver(at, delta);
}

void ScrollPanel::Draw(Point screenPosition)
{
    // The children go first, so that the translucent bar lies over them.
    Panel::Draw(screenPosition);
    if (!CanScroll())
        return;
    const Thumb thumb = GetThumb();
    const Point bar = screenPosition + Point(size.x - scrollBarWidth, 0);
    FillRect(bar, {scrollBarWidth, size.y}, Colour::Grey(125).WithAlpha(100));
    FillRect({bar.x, ToInt(float(bar.y) + thumb.top)}, {scrollBarWidth, ToInt(thumb.length)}, style::white);
}

} // namespace ui
