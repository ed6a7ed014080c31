/*
 * Checks the colours, reactions and movement of powders, mostly by updating one hand-placed
 * particle. UpdateUntilChanged serves both ways: true shows that a change comes, false that it
 * stays away over many tries. Several cases therefore set up an incomplete condition first and
 * then add what was lacking to the same particle.
 */
#include "support/FieldTest.h"

namespace {

using Powders = FieldTest;

TEST_F(Powders, GravityDustIsColouredByDirectionAndTime)
{
    // At rest each channel is 0x14; movement lifts some to 0x50, picked by direction and frame.
    // Moving right gives 0x501450 at frame 0 and the opposite channels, 0x145014, at frame 60.
    const struct {
        int frame;
        float vx, vy;
        unsigned colour;
    } cases[] = {
        {17, 0, 0, 0x141414}, {0, 1, 0, 0x501450},  {60, 1, 0, 0x145014},
        {0, 0, 1, 0x145050},  {0, -1, 0, 0x505014}, {0, 0, -2, 0x501450},
    };
    Particle& dust = Put(100, 100, QX_GRAV);
    for (const auto& [frame, vx, vy, colour] : cases) {
        sim.frameCount = frame;
        dust.vx = vx;
        dust.vy = vy;
        EXPECT_EQ(LookOf(dust), ParticleLook::Flat(colour)) << frame << ' ' << vx << ' ' << vy;
    }
}

TEST_F(Powders, FreezePowderMakesWaterThatSpreadsAndFreezes)
{
    Particle& powder = Put(100, 100, QX_FRZZ);
    Particle& first = Put(101, 100, QX_WATR);
    Particle& second = Put(102, 100, QX_WATR);
    ASSERT_TRUE(UpdateUntilChanged(powder, powder));
    EXPECT_EQ(first.life, 100);

    // The first drop stays water throughout, yet these updates turn its neighbour into FRZW.
    EXPECT_FALSE(UpdateUntilChanged(first, first));
    ASSERT_EQ(second.type, QX_FRZW);

    second.temp = 250;
    ASSERT_TRUE(UpdateUntilChanged(second, second));
    EXPECT_EQ(second.type, QX_ICEI);
    EXPECT_EQ(second.ctype, QX_FRZW);
    EXPECT_EQ(second.temp, 50);
}

TEST_F(Powders, YeastBreedsOnlyWhenWarm)
{
    Particle& yeast = Put(100, 100, QX_YEST);
    // Both limits, 303 and 317, are still outside the warm range. The breeding row must come last,
    // because its eight offspring stay on the field: 8 + 1 = 9.
    for (const auto& [kelvin, count] : {std::pair(303.f, 1), {317.f, 1}, {310.f, 9}}) {
        yeast.temp = kelvin;
        UpdateUntilChanged(yeast, yeast);
        EXPECT_EQ(Count(QX_YEST), count) << kelvin;
    }
}

TEST_F(Powders, FusePowderBurnsForFortyFramesOnceLit)
{
    Particle& fuse = Put(100, 100, QX_FSEP);
    fuse.temp = 700;
    EXPECT_FALSE(UpdateUntilChanged(fuse, fuse)) << "heat lights it only beside something";

    Put(102, 102, QX_DMND);
    // An unlit fuse keeps a life of 50, so the first other value marks the update that lit it.
    for (int tries = 0; tries < 1000 && fuse.life == 50; tries++)
        Update(fuse);
    for (int frame = 0; frame < 39; frame++)
        ASSERT_EQ(Update(fuse), Step::Continue);
    EXPECT_EQ(Update(fuse), Step::End);
    EXPECT_EQ(fuse.type, QX_PLSM);
    EXPECT_EQ(fuse.life, 50);
}

TEST_F(Powders, BrokenElectronicsTurnExoticOnlyWhenSparkedUnderPressure)
{
    Particle& scrap = Put(100, 100, QX_BREC);
    sim.PressureAt(100, 100) = 40;
    EXPECT_FALSE(UpdateUntilChanged(scrap, scrap));

    scrap.life = 4;
    ASSERT_TRUE(UpdateUntilChanged(scrap, scrap));
    EXPECT_EQ(scrap.type, QX_EXOT);
    EXPECT_GT(scrap.temp, 9000);
}

TEST_F(Powders, ClayClumpsMoreWhenCold)
{
    Particle& clay = Put(100, 100, QX_CLST);
    Put(102, 99, QX_CLST);
    // The neighbour is 2 to the right and 1 up, so the pull acts twice on vx and once, negatively,
    // on vy: at 194 K that is 0.1 and -0.05. At 195 K the weaker pull already applies.
    for (const auto& [kelvin, pull] : {std::pair(194.f, 0.05f), {195.f, 0.015f}, {295.f, 0.01f}, {350.f, 0.005f}}) {
        clay.temp = kelvin;
        clay.vx = clay.vy = 0;
        Update(clay);
        EXPECT_EQ(clay.vx, 2 * pull);
        EXPECT_EQ(clay.vy, -pull);
    }
}

} // namespace
