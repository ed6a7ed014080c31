/*
 * Fits the box to its text in two stages: FitToText picks a target place and size, and Tick glides
 * towards them.
 */
#include "gui/preview/CommentBox.h"

#include "graphics/Graphics.h"
#include "gui/toolkit/Glide.h"

namespace {

/// A text that comes this close to the width of the box counts as more than a line.
constexpr int LineSlack = 14;
// Beyond the height of the wrapped text.
constexpr int GrownPadding = 5;
constexpr int GrownRise = 7;

} // namespace

CommentBox::CommentBox(ui::Point position, ui::Point size, int grownWidth)
    : Textbox(position, size, "", "Add Comment"), linePosition(position), lineSize(size), grownWidth(grownWidth),
      targetPosition(position), targetSize(size)
{
    Align(ui::HorizontalAlign::Left);
    SetMultiline(true);
}

int CommentBox::FitToText()
{
    const bool oneLine = Graphics::TextWidth(GetText()) + LineSlack < lineSize.x;
    Align(ui::HorizontalAlign::Left, oneLine ? ui::VerticalAlign::Middle : ui::VerticalAlign::Top);
    targetPosition = linePosition;
    targetSize = lineSize;
    if (oneLine)
        return RowHeight;

    // With a wrapped height of 40 the box rises by 47 and becomes 45 high, and the caller is told
    // to keep 20 + 47 = 67 free.
    const int textHeight = WrappedHeight();
    const int rise = textHeight + GrownRise;
    targetPosition.y -= rise;
    targetSize = {grownWidth, textHeight + GrownPadding};
    return RowHeight + rise;
}

int CommentBox::WrappedHeight()
{
    // AutoHeight overwrites the box's own height, so that is put back; otherwise the box would
    // jump instead of gliding.
    const int height = size.y;
    AutoHeight();
    return std::exchange(size.y, height);
}

void CommentBox::Tick(float dt)
{
    Textbox::Tick(dt);
    position = ui::Glide(position, targetPosition);
    if (size != targetSize) {
        size = ui::Glide(size, targetSize);
        // The text has to be wrapped anew for the new size.
        laidOut = false;
    }
}
