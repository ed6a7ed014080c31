#pragma once

#include "gui/toolkit/Point.h"

/// The green and the red bar by which the preview compares a save's votes.
class VoteBars {
public:
    VoteBars() = default;
    VoteBars(int votesUp, int votesDown);

    /// Draws nothing for a save without votes.
    void Draw(ui::Point at) const;

private:
    bool anyVotes = false;
    int upLength = 0, downLength = 0; ///< in pixels
};
