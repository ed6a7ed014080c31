#pragma once

#include "simulation/elements/Reach.h"

/// One movement of a piston's arm, with all that it pushes or drags.
class PistonStroke {
public:
    /// `direction` points out of the piston. It moves at most `maxStack` particles in a line, and none of type
    /// `blocker`.
    PistonStroke(Simulation& sim, Direction direction, int maxStack, int blocker, bool retracting)
        : sim(sim), direction(direction), maxStack(maxStack), blocker(blocker), retracting(retracting)
    {}

    /// Moves what stands at (x, y), just beyond the arm's tip, by up to `amount` pixels, and returns by how many.
    /// A retraction also removes that much of the arm.
    int ShiftStack(int x, int y, int amount);

private:
    int FindRoom(int x, int y, Direction way, int amount);
    int ShiftLine(int x, int y, int amount, bool sticky);
    int PushLine(int x, int y, int amount);
    int PullLine(int x, int y, int amount, bool sticky);
    int ShiftFrameSides(int x, int y, int amount);
    void MoveParticle(int index, int distance);
    bool IsSticky(int x, int y) const;

    Simulation& sim;
    const Direction direction;
    const int maxStack;
    const int blocker;
    const bool retracting;

    static constexpr int Gap = -1;
    /// The line that was scanned last: the slot of the particle at each pixel, or Gap.
    std::array<int, XRES - 1> line;
};
