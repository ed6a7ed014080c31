#pragma once

#include "simulation/Grids.h"

class Simulation;

/// Advances the life-like automata over the inner field, whose opposite edges are joined.
class LifeStepper {
public:
    explicit LifeStepper(Simulation& sim) : sim(sim) {}

    /// One generation.
    void StepLifeRules();

private:
    using Row = std::array<unsigned char, XRES>;

    void NoteLiveCells();
    void WrapEdges();
    Row LiveCellsAround(int y) const;
    void ConsiderDeath(int i, int liveInBlock);
    void ConsiderBirth(int x, int y, int neighbours);

    Simulation& sim;

    /// The variant plus 1 of every fully alive cell, else 0. The ring around the inner field repeats the far edge.
    PixelGrid<unsigned char> lifeMap{};
    unsigned birthCounts = 0; ///< bit n: some variant that is alive is born with n neighbours
};
