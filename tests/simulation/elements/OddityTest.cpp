// The automaton's colours, the steam train, the gravity holes and the eraser.

#include "graphics/PixelBuffer.h"
#include "support/FieldTest.h"

namespace {

using Oddities = FieldTest;

TEST_F(Oddities, LifeIsColouredByVariantAndState)
{
    // Variant goes into ctype and state into tmp. Variant -1 looks the same as variant 24.
    const struct {
        int variant, state;
        unsigned colour;
    } cases[] = {
        {18, 1, lifeTypes[18].colour},
        {19, 2, 0xFF8000},
        {21, 4, 0x000080},
        {21, 5, 0x000046},
        {23, -1, 0xFFFF00},
        {24, 1, 0x0CAC00},
        {-1, 1, 0x0CAC00},
    };
    Particle& cell = Put(100, 100, QX_LIFE);
    for (const auto& [variant, state, colour] : cases) {
        cell.ctype = variant;
        cell.tmp = state;
        EXPECT_EQ(LookOf(cell), ParticleLook::Flat(colour)) << variant << ' ' << state;
    }
}

TEST_F(Oddities, TheSteamTrainTrailsSmoke)
{
    Particle& train = Put(100, 100, QX_MORT);
    Run(10);
    // Two pixels a frame, with one puff of smoke for each of the ten frames.
    EXPECT_NEAR(train.x, 120, 1);
    EXPECT_EQ(Count(QX_SMKE), 10);
}

TEST_F(Oddities, HolesAddTheirMassToTheCell)
{
    Particle& hole = Put(100, 100, QX_NBHL);
    for (const auto& [size, mass] : {std::pair(0, 0.1f), {6, 0.1f}, {2000, 2.0f}, {100000, 51.2f}}) {
        // The mass is added to the cell, so it is cleared before each size. The expected values
        // fit size / 1000 held between 0.1 and 51.2: 6 gives 0.1, 2000 gives 2.
        sim.gravityMass[25][25] = 0;
        hole.tmp = size;
        Update(hole);
        EXPECT_FLOAT_EQ(sim.gravityMass[25][25], mass);
    }
    // Pixel 101 shares cell 25 with pixel 100, and the 51.2 of the last round is still there, so
    // this hole takes 0.1 away.
    Update(Put(101, 100, QX_NWHL));
    EXPECT_FLOAT_EQ(sim.gravityMass[25][25], 51.1f);
}

TEST_F(Oddities, TheErasersIconIsACrossClippedToItsSize)
{
    const ElementIconFunc draw = sim.elements[QX_NONE].Icon;
    const PixelBuffer icon = draw(26, 14);
    for (const int y : {3, 10})
        for (const int x : {9, 10, 16, 17})
            EXPECT_EQ(icon.At(x, y), 0xFE0000u);
    // The combined value is zero only if both pixels are black.
    EXPECT_EQ(icon.At(8, 2) | icon.At(17, 11), 0u);
    EXPECT_EQ(draw(10, 14), PixelBuffer(10, 14));
    EXPECT_EQ(draw(100, 3), PixelBuffer(100, 3));
}

} // namespace
