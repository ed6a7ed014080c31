/*
 * Turns two vote counts into bar heights and glyph strings, worked out once so that a tile need
 * not do it on each draw. Both bars use the scale of the larger count.
 */
#include "gui/tiles/VoteDisplay.h"

#include "graphics/Glyphs.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int FullBar = 33;

/// With fewer votes than this the bars stay short, so that a single vote does not look like a landslide.
constexpr int FewVotes = 8;

int BarHeight(int votes, int mostVotes)
{
    if (mostVotes == 0)
        return 0;
    if (mostVotes > FullBar)
        return int(float(votes) / (float(mostVotes) * (1.0f / FullBar))) - 1;
    float scale = float(FullBar) / float(mostVotes);
    // For a single vote the scale is 33 / 7 = 4.7, which makes a bar of 4 - 1 = 3 pixels.
    if (mostVotes < FewVotes)
        scale /= float(FewVotes - mostVotes);
    return int(float(votes) * scale) - 1;
}

} // namespace

VoteDisplay::VoteDisplay(int votesUp, int votesDown)
{
    const int up = std::max(votesUp, 0), down = std::max(votesDown, 0);
    upBarHeight = BarHeight(up, std::max(up, down));
    downBarHeight = BarHeight(down, std::max(up, down));

    for (const char c : std::to_string(up - down))
        score += c == '-' ? c : char(glyph::ScoreDigitZero + (c - '0'));

    using namespace glyph;
    // A score of -12 has 3 characters and gets 2 middles; there is at least one digit, so this
    // cannot wrap below 0.
    const std::size_t middles = score.size() - 1;
    boxFill = ScoreFillStart + std::string(middles, ScoreFillMiddle) + ScoreFillEnd + ScoreFillEdge;
    boxFrame = ScoreFrameStart + std::string(middles, ScoreFrameMiddle) + ScoreFrameEnd + ScoreFrameEdge;
}

} // namespace ui
