/*
 * Turns two vote counts into bars of up to 50 pixels. The constructor measures both counts against
 * one shared scale, so Draw has only to paint the finished lengths.
 */
#include "gui/preview/VoteBars.h"

#include "common/Maths.h"
#include "gui/toolkit/Drawing.h"

#include <algorithm>

namespace {

constexpr int FullLength = 50;
/// Fewer votes than this do not fill a bar.
constexpr int LeastScale = 10;

constexpr ui::Point BoxSize{53, 7};
/// The boxes share a line of their outlines.
constexpr ui::Point SecondBoxOffset{0, BoxSize.y - 1};

// With 20 votes up and 10 down the scale is 20, so a vote is worth 50 / 20 = 2.5 pixels and the
// bars are 50 and 25 long.
int BarLength(int votes, int scale)
{
    const float length = scale < FullLength ? float(votes) * (FullLength / float(scale))
                                            : float(votes) / (float(scale) * (1.0f / FullLength));
    return std::clamp(ToInt(length), 0, FullLength);
}

/// The bar grows leftwards.
void DrawBar(ui::Point box, int length, ui::Colour background, ui::Colour bar)
{
    ui::FillRect(box, BoxSize, background);
    ui::DrawRect(box, BoxSize, ui::Colour::Grey(128));
    // The right end stays at x = 51 of the box: a length of 20 starts at 31.
    ui::FillRect(box + ui::Point(1 + FullLength - length, 2), {length, 3}, bar);
}

} // namespace

VoteBars::VoteBars(int votesUp, int votesDown) : anyVotes(votesUp != 0 || votesDown != 0)
{
    const int scale = std::max({votesUp, votesDown, LeastScale});
    upLength = BarLength(votesUp, scale);
    downLength = BarLength(votesDown, scale);
}

void VoteBars::Draw(ui::Point at) const
{
    if (!anyVotes)
        return;
    DrawBar(at, upLength, {0, 107, 10}, {57, 187, 57});
    DrawBar(at + SecondBoxOffset, downLength, {107, 10, 0}, {187, 57, 57});
}
