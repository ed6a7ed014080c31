#pragma once

#include <string>

namespace ui {

/// How a tile shows a save's votes.
struct VoteDisplay {
    VoteDisplay() = default;

    /// Negative counts are taken as 0.
    VoteDisplay(int votesUp, int votesDown);

    /// In pixels, up to 32; a bar of 0 or less is not seen.
    int upBarHeight = 0, downBarHeight = 0;

    // Glyphs: the score in small digits, and the two layers of the box that fits around it.
    std::string score, boxFill, boxFrame;
};

} // namespace ui
