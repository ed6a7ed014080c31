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
    void NoteLiveCells();
    void WrapEdges();
    int LiveCellsAround(int x, int y) const;
    void ConsiderBirth(int x, int y, int neighbours);

    Simulation& sim;

    /// The variant plus 1 of every fully alive cell, else 0. The ring around the inner field repeats the far edge.
    PixelGrid<unsigned char> lifeMap{};
};
