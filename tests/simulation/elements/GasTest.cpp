/*
 * Runs gases through pressure exchange, burning, condensing back to water and fusion. Single
 * particles are updated by hand, so that temperature and pressure can be set exactly; outcomes
 * that depend on chance are awaited over many updates.
 */
#include "support/FieldTest.h"

namespace {

using Gases = FieldTest;

TEST_F(Gases, BoyleLowersOnlyThePressureToItsSides)
{
    Particle& gas = Put(100, 100, QX_BOYL);
    gas.temp = 1000;
    sim.PressureAt(100, 100) = sim.PressureAt(104, 100) = 20;
    Update(gas);
    EXPECT_EQ(sim.PressureAt(100, 100), 20);
    // Both neighbours fit a step of one thousandth towards temp / 100 = 10: 20 falls by 0.01, and
    // 0 rises by 0.01. The diagonal cell stays at 0.
    EXPECT_FLOAT_EQ(sim.PressureAt(104, 100), 19.99f);
    EXPECT_FLOAT_EQ(sim.PressureAt(100, 96), 0.01f);
    EXPECT_EQ(sim.PressureAt(104, 96), 0);
}

TEST_F(Gases, HydrogenAndOxygenBurnHotterTogetherAndLeaveWater)
{
    Particle& fire = Put(100, 100, QX_FIRE);
    Update(Put(98, 100, QX_H2));
    EXPECT_EQ(fire.temp, 2473.15f);
    Update(Put(102, 100, QX_O2));
    EXPECT_EQ(fire.temp, 3473);
    EXPECT_EQ(Count(QX_FIRE), 3);

    fire.life = 1;
    Update(fire);
    // The flame has fed on both gases by now, so it burns out into water.
    EXPECT_EQ(fire.type, QX_DSTW);
}

TEST_F(Gases, CarbonDioxideFromWaterGivesTheWaterBack)
{
    Particle& drop = Put(100, 100, QX_CBNW);
    sim.PressureAt(100, 100) = -1;
    Update(drop);
    ASSERT_EQ(drop.type, QX_CO2);
    // The water is released by chance; ctype becomes 0 once it has been.
    for (int tries = 0; tries < 50000 && drop.ctype; tries++)
        Update(drop);
    EXPECT_EQ(Count(QX_WATR), 1);
}

TEST_F(Gases, FusionRunsFromHydrogenToMetal)
{
    const struct {
        float kelvin, pressure;
        int result;
        float leastKelvin, pressureAfter;
        int photons;
    } steps[] = {
        {3000, 51, QX_NBLE, 3750, 81, 1},
        {6000, 101, QX_CO2, 7750, 151, 2},
        {9800, 201, QX_O2, 9999, 301, 2},
        {9999, 251, QX_BRMT, 9999, 256, 3},
    };
    Particle& fuel = Put(100, 100, QX_H2);
    // Needed for the last step, where oxygen fuses; the field stays set through the whole chain.
    sim.gravityFieldX[25][25] = -21;
    int neutrons = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.result);
        fuel.temp = step.kelvin;
        // One unit below the threshold nothing may happen. Both values are written anew, because
        // the previous step raised the pressure.
        sim.PressureAt(100, 100) = step.pressure - 1;
        EXPECT_FALSE(UpdateUntilChanged(fuel, fuel)) << "the plasma of earlier steps must not ignite it either";

        sim.PressureAt(100, 100) = step.pressure;
        ASSERT_TRUE(UpdateUntilChanged(fuel, fuel));
        ASSERT_EQ(fuel.type, step.result);
        EXPECT_GE(fuel.temp, step.leastKelvin);
        EXPECT_LT(fuel.temp, step.leastKelvin + 500);
        EXPECT_EQ(sim.PressureAt(100, 100), step.pressureAfter);
        EXPECT_EQ(Count(QX_NEUT), ++neutrons);
        EXPECT_EQ(Count(QX_PHOT), step.photons);
    }
}

TEST_F(Gases, OxygenFusesOnlyInStrongGravity)
{
    Particle& oxygen = Put(100, 100, QX_O2);
    oxygen.temp = MAX_TEMP;
    sim.PressureAt(100, 100) = MaxPressure;
    // The axes add up to 21.8, more than the 21 that sufficed above, but the vector is only about
    // 15.4 long, so the sum must not count as strength.
    sim.gravityFieldX[25][25] = sim.gravityFieldY[25][25] = 10.9f;
    EXPECT_FALSE(UpdateUntilChanged(oxygen, oxygen));
}

} // namespace
