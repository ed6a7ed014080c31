#include "support/FieldTest.h"

#include <functional>
#include <vector>

namespace {

using Bookkeeping = FieldTest;

TEST_F(Bookkeeping, CountersRunDownByTheirRules)
{
    struct Case {
        int Simulation::*counter;
        int start;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {&Simulation::flashCounter, 30, {27, 24}}, // less a 25th and 2
        {&Simulation::flashCounter, 1, {0, 0}},
        {&Simulation::lightningCounter, 0, {1, 0, 1}},
        {&Simulation::lightningCounter, 25, {21, 20}}, // one less, then no more than 21
    };
    for (const auto& [counter, start, frames] : cases) {
        sim.*counter = start;
        for (const int expected : frames) {
            Run();
            EXPECT_EQ(sim.*counter, expected) << start;
        }
    }

    sim.wireless[100].next = 1;
    sim.wirelessCountdown = 2;
    for (const auto& [current, countdown] : {std::pair{1, 1}, {0, 0}}) {
        Run();
        EXPECT_EQ(std::pair(sim.wireless[100].current, sim.wirelessCountdown), std::pair(current, countdown));
    }
    sim.wireless[100].next = 1;
    Run();
    EXPECT_EQ(std::pair(sim.wireless[100].current, sim.wireless[100].next), std::pair(0, 1));
}

TEST_F(Bookkeeping, LifetimesRunOutAndWhatCannotExistGoes)
{
    HoldStill();
    Particle& dust = Put(100, 100, QX_DUST);
    dust.life = 3;
    sim.elements[QX_DMND].Properties |= PROP_LIFE_KILL;
    Put(120, 100, QX_DMND);
    Put(140, 100, QX_GOLD);
    sim.elements[QX_GOLD].Enabled = 0;
    Put(160, 100, QX_SPAWN);

    Run();
    EXPECT_EQ(Count(QX_DMND), 0);
    EXPECT_EQ(Count(QX_GOLD), 0);
    EXPECT_EQ(sim.elementCounts[QX_GOLD], 0);
    EXPECT_EQ(Count(QX_STKM), 1);
    EXPECT_TRUE(sim.player.present);
    EXPECT_EQ(Count(QX_SPAWN), 1);

    Run();
    EXPECT_EQ(dust.life, 1);
    Run();
    EXPECT_EQ(Count(QX_DUST), 0);
}

TEST_F(Bookkeeping, TheMapsAndTheFreeListAreRebuiltFromTheSlots)
{
    sim.paused = 1; // a frame then only rebuilds
    const auto slot = [&](int x, int y, int type) { return int(&Put(x, y, type) - sim.parts.data()); };
    const int under = slot(100, 100, QX_DMND);
    slot(100, 100, QX_FILT);
    slot(120, 100, QX_FILT);
    const int over = slot(120, 100, QX_DMND);
    const int away = slot(140, 100, QX_DMND);
    sim.parts[away].x = XRES + 10;
    Run();
    EXPECT_EQ(sim.pmap[100][100].Index(), under); // a filter leaves its pixel to what stands on it
    EXPECT_EQ(sim.pmap[100][120].Index(), over);
    EXPECT_FALSE(sim.pmap[100][140]);
    EXPECT_EQ(sim.particleCount, 5);
    EXPECT_EQ(sim.freeListHead, 5);

    // A script that changes a particle's type can leave it in both maps; a slot that is reused leaves neither.
    const int light = slot(200, 100, QX_PHOT);
    sim.pmap[100][200] = {light, QX_PHOT};
    sim.CreatePart(light, 300, 100, QX_DMND);
    EXPECT_FALSE(sim.pmap[100][200]);
    EXPECT_FALSE(sim.photons[100][200]);
}

TEST_F(Bookkeeping, AnEmptyFieldsMapsAreClearedOnceAnythingWritesToThem)
{
    // Each leaves an entry that no slot of the next rebuild accounts for, after frames that found the field empty;
    // and the next frame steps the particles or only rebuilds.
    const auto unmappedKill = [&](int type) {
        return [&sim = sim, type] { sim.parts[sim.CreatePart(-1, 200, 100, type)].type = QX_NONE; };
    };
    const std::function<void()> cases[] = {
        unmappedKill(QX_DMND),
        unmappedKill(QX_PHOT),
        [&] {
            sim.parts[9] = {.type = QX_DUST, .x = 200, .y = 100}; // above the last active slot, as a script may set it
            sim.ChangePartType(9, 200, 100, QX_SAND);
        },
    };
    for (const int paused : {0, 1})
        for (const auto& leaveEntry : cases) {
            sim.ClearSim();
            sim.paused = 0;
            Run(2);
            leaveEntry();
            sim.paused = paused;
            Run();
            EXPECT_FALSE(sim.pmap[100][200]) << paused;
            EXPECT_FALSE(sim.photons[100][200]) << paused;
            sim.parts[9].type = QX_NONE;
        }
}

TEST_F(Bookkeeping, TheWallsTellTheAirWhereItCannotPass)
{
    struct Case {
        int wall, electricity;
        bool blocksAir, blocksHeat;
    };
    const Case cases[] = {
        {WL_WALL, 0, true, true},     {WL_CONDUCTIVE, 0, true, true}, {WL_EWALL, 0, true, true},
        {WL_EWALL, 5, false, false},  {WL_EWALL, 1, true, true}, // its charge runs out first
        {WL_GRAVITY, 0, false, true}, {WL_FAN, 0, false, false},      {WL_DETECTOR, 0, false, false},
    };
    for (int n = 0; const auto& [wall, electricity, blocksAir, blocksHeat] : cases) {
        const int cellX = 10 + 2 * n++;
        sim.wallMap[20][cellX] = wall;
        sim.electricityMap[20][cellX] = electricity;
    }
    Run();
    for (int n = 0; const auto& [wall, electricity, blocksAir, blocksHeat] : cases) {
        const int cellX = 10 + 2 * n++;
        EXPECT_EQ(std::pair(bool(sim.air.airBlockMap[20][cellX]), bool(sim.air.heatBlockMap[20][cellX])),
                  std::pair(blocksAir, blocksHeat))
            << wall << " charged " << electricity;
        EXPECT_EQ(sim.electricityMap[20][cellX], std::max(electricity - 1, 0));
    }
    sim.paused = 1;
    Run();
    EXPECT_EQ(sim.electricityMap[20][16], 4); // time stands still for the charge too
}

} // namespace
