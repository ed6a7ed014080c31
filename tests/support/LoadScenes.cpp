// The scenes that put the simulation under load.

#include "simulation/Simulation.h"
#include "support/Scenes.h"

namespace {

constexpr int InnerWidth = XRES - 2 * CELL, InnerHeight = YRES - 2 * CELL;

/// Onto free pixels picked at random, so that the order of the slots says nothing about the positions.
void Scatter(Simulation& sim, int type, int count)
{
    while (count > 0) {
        const int x = CELL + sim.rng.Below(InnerWidth);
        const int y = CELL + sim.rng.Below(InnerHeight);
        count -= sim.Spawn(x, y, type) != nullptr;
    }
}

void Run(Simulation& sim, int frames)
{
    while (frames-- > 0)
        sim.Tick();
}

} // namespace

void BuildSettled(Simulation& sim, int type, int count)
{
    sim.SetEdgeMode(EDGE_SOLID);
    Scatter(sim, type, count);
    Run(sim, 1500);
}

void BuildSolidBlock(Simulation& sim, int type, int count)
{
    sim.SetEdgeMode(EDGE_SOLID);
    for (int n = 0; n < count; n++)
        sim.Spawn(CELL + n % InnerWidth, CELL + n / InnerWidth, type);
    Run(sim, 20);
}

void BuildLifeSoup(Simulation& sim)
{
    Scatter(sim, QX_LIFE, InnerFieldPixels / 2);
}

void BuildLiveWires(Simulation& sim)
{
    constexpr int Wires = 100, Length = 500, Left = 50;
    for (int wire = 0; wire < Wires; wire++) {
        const int y = 40 + 3 * wire;
        sim.Spawn(Left - 1, y, QX_BTRY);
        sim.CreateBox(Left, y, Left + Length - 1, y, QX_METL);
    }
    // Until the first sparks have reached the far end.
    Run(sim, Length);
}

void BuildBurningWood(Simulation& sim)
{
    sim.SetEdgeMode(EDGE_SOLID);
    Scatter(sim, QX_WOOD, 100'000);
    Scatter(sim, QX_FIRE, 2000);
    Run(sim, 10);
}

void BuildMixture(Simulation& sim)
{
    constexpr int types[] = {QX_SAND, QX_WATR, QX_OIL, QX_METL, QX_WOOD, QX_SALT, QX_STNE, QX_GLAS};
    sim.SetEdgeMode(EDGE_SOLID);
    for (int y = 0; y < InnerHeight; y++)
        for (int x = 0; x < InnerWidth; x++)
            sim.Spawn(CELL + x, CELL + y, types[(x / 40 + y / 30 * 3) % std::size(types)]);
    Run(sim, 100);
}
