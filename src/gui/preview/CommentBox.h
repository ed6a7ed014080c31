#pragma once

#include "gui/toolkit/Textbox.h"

/// The box in which a comment is written. When its text outgrows one line, it glides up out of its row and widens
/// over the button beside it; and back again.
class CommentBox : public ui::Textbox {
public:
    /// From the top of the box's own row to the bottom of the window, with a pixel to spare.
    static constexpr int RowHeight = 20;

    /// The position and size are those for one line.
    CommentBox(ui::Point position, ui::Point size, int grownWidth);

    /// Sets off towards the place and size that suit the text. Returns the height to keep free for that at the bottom
    /// of the window.
    int FitToText();

    void Tick(float dt) override;

private:
    int WrappedHeight();

    const ui::Point linePosition, lineSize;
    const int grownWidth;
    ui::Point targetPosition, targetSize;
};
