// The short ways through a particle's step must end where the long ways do.

#include "simulation/Simulation.h"
#include "support/FieldChecks.h"
#include "support/Scenes.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

/// The state after a block has collapsed onto a floor with a pillar and a gap in it.
template <typename Prepare>
std::uint64_t AfterCollapse(int type, Prepare prepare)
{
    const auto sim = std::make_unique<Simulation>();
    sim->CreateBox(4, 100, 70, 102, QX_DMND);
    sim->CreateBox(74, 100, 120, 102, QX_DMND);
    sim->CreateBox(41, 85, 41, 99, QX_DMND);
    sim->CreateBox(4, 60, 90, 84, type);
    prepare(*sim);
    for (int frame = 0; frame < 100; frame++)
        sim->Tick();
    Zero(sim->wallMap);
    return StateHash(*sim);
}

void AsItIs(Simulation&) {}

TEST(Shortcuts, BuriedGrainsRestAsTheyWouldByAFullMove)
{
    // An unknown way of falling acts as a powder's, but is not taken for one.
    const auto disguise = [](Simulation& sim) { sim.elements[QX_SAND].Falldown = 7; };
    EXPECT_EQ(AfterCollapse(QX_SAND, AsItIs), AfterCollapse(QX_SAND, disguise));
}

TEST(Shortcuts, LiquidFindsWhatItWouldByLookingAtEveryPixel)
{
    // Streamlines hinder nothing, but no cell with a wall is skipped.
    const auto streamlines = [](Simulation& sim) {
        for (auto& row : sim.wallMap)
            row.fill(WL_STREAMLINE);
    };
    EXPECT_EQ(AfterCollapse(QX_WATR, AsItIs), AfterCollapse(QX_WATR, streamlines));
}

TEST(Shortcuts, ElementCountsFollowWhatChangesAfterTheMapsAreBuilt)
{
    // Life is born and dies, or a hopeless stack collapses into a black hole, before the particles are counted.
    const auto hopelessStack = [](Simulation& sim) {
        for (int n = 0; n < 1600; n++)
            sim.CreatePart(PlaceForced, 300, 200, QX_DMND);
    };
    for (const std::function<void(Simulation&)>& build : {std::function(BuildLifeSoup), std::function(hopelessStack)}) {
        const auto sim = std::make_unique<Simulation>();
        build(*sim);
        for (int frame = 0; frame < 60; frame++) {
            sim->Tick();
            std::array<int, QX_NUM> census{};
            for (int i = 0; i <= sim->lastActiveIndex; i++)
                census[sim->parts[i].type]++;
            for (const int type : {QX_LIFE, QX_DMND, QX_NBHL})
                ASSERT_EQ(sim->elementCounts[type], census[type]) << "type " << type << " in frame " << frame;
        }
    }
}

} // namespace
