/*
 * Draws a framed bar with centred text, filled either in proportion to the progress or by a block
 * that Tick moves along and wraps round.
 */
#include "gui/toolkit/ProgressBar.h"

#include "common/Maths.h"
#include "gui/toolkit/Drawing.h"

#include <algorithm>

namespace ui {

ProgressBar::ProgressBar(Point position, Point size, int progress, std::string status)
    : Component(position, size), status(std::move(status))
{
    SetProgress(progress);
}

void ProgressBar::SetProgress(int percent)
{
    // There is no lower limit, so that Indeterminate, which is -1, gets through.
    progress = std::min(percent, 100);
}

void ProgressBar::Tick(float dt)
{
    blockPosition += dt;
    if (blockPosition > 100)
        blockPosition = 0;
}

void ProgressBar::DrawSweepingBlock(Point at, Point area) const
{
    constexpr int BlockWidth = 40;
    // The block's fractional position decides where it splits, so it is kept until each rectangle is drawn.
    const double offset = blockPosition * float(area.x) * 0.01;
    // With an area 100 wide and the block at 80 per cent, offset is 80: 21 pixels are drawn at the
    // right and the other 19 at the left.
    if (area.x < BlockWidth - 1 + offset) {
        // What runs over the right end comes in at the left.
        const int width = ToInt(area.x + 1 - offset);
        FillRect({ToInt(at.x + offset), at.y}, {width, area.y}, style::warningTitle);
        FillRect(at, {BlockWidth - width, area.y}, style::warningTitle);
    } else {
        FillRect({ToInt(at.x + offset), at.y}, {BlockWidth, area.y}, style::warningTitle);
    }
}

void ProgressBar::Draw(Point screenPosition)
{
    DrawRect(screenPosition, size, style::white);
    const Point at = screenPosition + Point(2, 2);
    const Point area = size - Point(4, 4);
    if (progress == Indeterminate) {
        DrawSweepingBlock(at, area);
    } else if (progress > 0) {
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow, when the bar is narrower than its border.
        const int width = std::clamp(int(progress * 0.01 * area.x), 0, std::max(area.x, 0));
        FillRect(at, {width, area.y}, style::warningTitle);
    }

    const Point textOffset{(size.x - Graphics::TextWidth(status)) / 2, (size.y - 8) / 2};
    // From 50 per cent on, the fill reaches the middle of the text, so it turns black.
    DrawText(screenPosition + textOffset, status, progress < 50 ? style::white : style::black);
}

} // namespace ui
