/*
 * Checks how solids break, burn, grow, corrode and soak, and how heat shows in their colour.
 * UpdatesUntilChanged is the main tool: it steps one solid and leaves its surroundings to change
 * only through it, which gives exact lifetimes where they are fixed and -1 where nothing may
 * happen. Cases in which an effect spreads from particle to particle use Run or RunUntil. Several
 * tests place a second group far from the first on the same field, so later counts can include
 * what the earlier part left.
 */
#include "support/FieldTest.h"

namespace {

class SolidsTest : public FieldTest {
protected:
    /// The number of updates of the one particle until it is of another type.
    int UpdatesUntilChanged(Particle& part, int limit = 20000)
    {
        const int type = part.type;
        // Counts from 1, so a change in the very first update returns 1. It stops there, and the
        // new type is never updated.
        for (int updates = 1; updates <= limit; updates++)
            if (Update(part); part.type != type)
                return updates;
        return -1;
    }
};

TEST_F(SolidsTest, NeighboursChangeThem)
{
    // Where the result equals the type, the solid has to last all 20000 updates. A life of 1
    // protects iron from salt but not from LO2.
    const struct {
        int type, life, neighbour, result;
    } cases[] = {
        {QX_ICEI, 0, QX_SALT, QX_SLTW}, {QX_IRON, 0, QX_SALT, QX_BMTL},    {QX_IRON, 1, QX_SALT, QX_IRON},
        {QX_IRON, 1, QX_LO2, QX_BMTL},  {QX_IRON, 0, QX_DSTW, QX_IRON},    {QX_PLNT, 0, QX_LAVA, QX_FIRE},
        {QX_RIME, 0, QX_FOG, QX_RIME},  {QX_SHLD1, 0, QX_SHLD3, QX_SHLD2}, {QX_SHLD2, 0, QX_SHLD4, QX_SHLD3},
    };
    int x = 100;
    for (const auto& c : cases) {
        Particle& solid = Put(x += 10, 100, c.type);
        solid.life = c.life, solid.temp = 260;
        Put(x + 1, 101, c.neighbour);
        UpdatesUntilChanged(solid);
        EXPECT_EQ(solid.type, c.result) << x;
    }
}

TEST_F(SolidsTest, GooSoftenedByPressureDriftsWithTheAirAndGoes)
{
    HoldStill();
    Particle& goo = Put(100, 100, QX_GOO);
    sim.airVelocityX[25][25] = 2;
    sim.PressureAt(100, 100) = 1;
    Update(goo);
    EXPECT_EQ(goo.life, 0);
    EXPECT_EQ(goo.vx, 0);

    // A pressure of exactly 1 left the goo firm; only more than that softens it.
    sim.PressureAt(100, 100) = 1.01f;
    Update(goo);
    EXPECT_GE(goo.life, 300);
    EXPECT_LE(goo.life, 379);
    // A tenth of the air's speed of 2 is taken over.
    EXPECT_FLOAT_EQ(goo.vx, 0.2f);
    goo.vx = 0;
    // The lifetime is random, so it is read back and must then match the number of frames exactly.
    const int countdown = goo.life;
    EXPECT_EQ(RunUntil(400, [&] { return Count(QX_GOO) == 0; }), countdown);
}

TEST_F(SolidsTest, IceThatFrozenWaterTouchedCoolsEveryFrame)
{
    Particle& ice = Put(100, 100, QX_ICEI);
    Put(101, 101, QX_FRZZ);
    ice.temp = 100.5f;
    Update(ice);
    EXPECT_EQ(ice.ctype, QX_FRZW);
    // The first update only marks the ice; cooling by one kelvin starts with the next.
    EXPECT_EQ(ice.temp, 100.5f);
    Update(ice);
    EXPECT_EQ(ice.temp, 99.5f);
    ice.temp = 0.5f;
    Update(ice);
    // Half a kelvin less one would be negative, so the temperature stops at 0.
    EXPECT_EQ(ice.temp, 0);
}

TEST_F(SolidsTest, RimeTakesTheFogLifeOfItsLastTriggerInScanOrder)
{
    // Fog passes on its own life; a spark gives a new one of 60 to 109 frames.
    Particle& sparkFirst = Put(100, 100, QX_RIME);
    Put(99, 100, QX_METL);
    Put(99, 100, QX_SPRK);
    // The fog is on the right and is scanned after the spark on the left, so its life of 5 wins.
    // The second half swaps the sides, and the spark's random life wins.
    Put(101, 100, QX_FOG).life = 5;
    Update(sparkFirst);
    EXPECT_EQ(sparkFirst.type, QX_FOG);
    EXPECT_EQ(sparkFirst.life, 5);

    Particle& fogFirst = Put(200, 100, QX_RIME);
    Put(199, 100, QX_FOG).life = 5;
    Put(201, 100, QX_METL);
    Put(201, 100, QX_SPRK);
    Update(fogFirst);
    EXPECT_EQ(fogFirst.type, QX_FOG);
    EXPECT_GE(fogFirst.life, 60);
    EXPECT_LE(fogFirst.life, 109);
}

TEST_F(SolidsTest, APressureShockBreaksThem)
{
    // The pressure jumps from zero in one step. Updates is how long the solid lasts, with -1 for
    // one that holds out for 100. Falling pressure counts too, as the glass at -0.3 shows. For
    // quartz at 100 K the limit is 100 / 3 * 0.05 = 1.67, between the 1.6 that it survives and the
    // 1.7 that breaks it.
    const struct {
        int type;
        float pressure;
        int updates, result;
        float temp = R_TEMP;
    } cases[] = {
        {QX_GLAS, 0.25f, -1, QX_GLAS},
        {QX_GLAS, -0.3f, 1, QX_BGLA},
        {QX_QRTZ, 4.9f, -1, QX_QRTZ},
        {QX_QRTZ, 5, 1, QX_PQRT},
        {QX_COAL, 4.2f, -1, QX_COAL},
        {QX_COAL, 4.4f, 41, QX_BCOL},
        {QX_BCOL, 9, -1, QX_BCOL},
        {QX_FUSE, 2.8f, 41, QX_FSEP},
        // Cold quartz is more brittle: at 100 K a jump of 5 % of a third of the temperature breaks it.
        {QX_QRTZ, 1.6f, -1, QX_QRTZ, 100},
        {QX_QRTZ, -1.7f, 1, QX_PQRT, 100},
    };
    int x = 100;
    for (const auto& c : cases) {
        // Steps of 12 pixels are three pressure cells, so no two solids share one.
        Particle& solid = Put(x += 12, 100, c.type);
        solid.temp = c.temp;
        sim.PressureAt(x, 100) = c.pressure;
        EXPECT_EQ(UpdatesUntilChanged(solid, 100), c.updates) << x;
        EXPECT_EQ(solid.type, c.result) << x;
    }
}

TEST_F(SolidsTest, CoalAndFuseBurnDownInTheirTime)
{
    Particle& coal = Put(100, 100, QX_COAL);
    coal.life = 99;
    EXPECT_EQ(UpdatesUntilChanged(coal), 100);
    // A full block of three by three, the coal's own cell included.
    EXPECT_EQ(Count(QX_FIRE), 9);

    Put(202, 100, QX_METL);
    Put(202, 100, QX_SPRK);
    Particle& fuse = Put(200, 100, QX_FUSE);
    // Only the fuse is updated, so the spark stays where it is, and the fuse does not burn down
    // while it is near. The 40 updates start once the spark is removed.
    EXPECT_EQ(UpdatesUntilChanged(fuse, 100), -1);
    sim.DeletePartAt(202, 100);
    EXPECT_EQ(UpdatesUntilChanged(fuse), 40);
    EXPECT_EQ(fuse.type, QX_PLSM);
}

TEST_F(SolidsTest, RustSpreadsAndGoldReversesIt)
{
    HoldStill();
    Fill(100, 100, 109, 109, QX_IRON);
    for (int y = 100; y < 110; y++)
        Put(99, y, QX_BMTL).tmp = 29;
    EXPECT_GT(RunUntil(30, [&] { return Count(QX_IRON) < 98; }), 0);

    // Gold reaches four cells along a straight line but ignores metal that touches it diagonally.
    Particle &inLine = Put(304, 100, QX_BMTL), &diagonal = Put(301, 101, QX_BMTL), &gold = Put(300, 100, QX_GOLD);
    inLine.tmp = diagonal.tmp = 1;
    // Used only to give the gold up to 500 updates; the result does not matter.
    UpdatesUntilChanged(gold, 500);
    EXPECT_EQ(inLine.type, QX_IRON);
    EXPECT_EQ(diagonal.type, QX_BMTL);

    // Metal whose corrosion has run its course crumbles; sound metal lasts.
    Particle &sound = Put(400, 100, QX_BMTL), &brittle = Put(410, 100, QX_BMTL);
    brittle.tmp = 1;
    EXPECT_EQ(UpdatesUntilChanged(sound, 5000), -1);
    EXPECT_GT(UpdatesUntilChanged(brittle), 0);
    EXPECT_EQ(brittle.type, QX_BRMT);
    EXPECT_EQ(brittle.tmp, 0);
}

TEST_F(SolidsTest, GoldTakesASparkAcrossAGapAndSwallowsNeutrons)
{
    Particle& gold = Put(100, 100, QX_GOLD);
    Put(100, 104, QX_METL);
    Put(100, 104, QX_SPRK);
    EXPECT_EQ(RunUntil(5, [&] { return gold.type == QX_SPRK; }), 1);
    EXPECT_EQ(gold.ctype, QX_GOLD);

    Particle& absorber = Put(200, 100, QX_GOLD);
    const Particle& neutron = Put(200, 100, QX_NEUT);
    // The first particle is updated and the second is watched: the gold absorbs the neutron and
    // must itself remain.
    EXPECT_TRUE(UpdateUntilChanged(absorber, neutron));
    EXPECT_EQ(TypeAt(200, 100), QX_GOLD);
}

TEST_F(SolidsTest, ATitaniumBoxHoldsPressure)
{
    Fill(100, 100, 139, 139, QX_TTAN);
    Fill(104, 104, 135, 135, QX_NONE);
    Run();
    sim.PressureAt(120, 120) = 100;
    Run(40);
    // The pressure spreads from the middle to the inner corner, while past the right wall, which
    // ends at 139, it must be exactly zero.
    EXPECT_GT(sim.PressureAt(108, 108), 0.1f);
    EXPECT_EQ(sim.PressureAt(148, 120), 0);
}

TEST_F(SolidsTest, PlantsGrowIntoWaterAndBreatheOutOxygen)
{
    HoldStill();
    Fill(101, 100, 105, 100, QX_WATR);
    Put(100, 100, QX_PLNT);
    // The first plant and the five drops of water, each turned into a plant.
    EXPECT_GT(RunUntil(2000, [&] { return Count(QX_PLNT) == 6; }), 0);

    Particle& plant = Put(200, 100, QX_PLNT);
    Put(201, 100, QX_CO2);
    UpdatesUntilChanged(plant, 1000);
    EXPECT_EQ(Count(QX_CO2), 0);
    // One CO2 is enough to fill all eight cells around the plant with oxygen, but only after a
    // delay.
    EXPECT_GE(RunUntil(120, [&] { return Count(QX_O2) == 8; }), 58);
}

TEST_F(SolidsTest, OnlyPlantsThatAVineLeftSendVinesAlongWood)
{
    Put(101, 100, QX_WOOD);
    Particle& plant = Put(100, 100, QX_PLNT);
    UpdatesUntilChanged(plant, 200);
    EXPECT_EQ(Count(QX_VINE), 0);
    plant.tmp = 1;
    UpdatesUntilChanged(plant, 1000);
    // The wood takes one of the eight neighbouring cells, which leaves seven for vines.
    EXPECT_EQ(Count(QX_VINE), 7);
    Run(30);
    EXPECT_GT(Count(QX_PLNT), 20);
}

TEST_F(SolidsTest, ASpongeGivesBackWhatItSoakedUp)
{
    Fill(99, 99, 101, 99, QX_WATR);
    Particle& sponge = Put(100, 100, QX_SPNG);
    UpdatesUntilChanged(sponge, 100);
    // The life counts the drops held, so the same three come out again under pressure.
    EXPECT_EQ(sponge.life, 3);
    EXPECT_EQ(Count(QX_WATR), 0);
    sim.PressureAt(100, 100) = 3.5f;
    Update(sponge);
    EXPECT_EQ(sponge.life, 0);
    EXPECT_EQ(Count(QX_WATR), 3);

    Particle &wet = Put(200, 100, QX_SPNG), &flame = Put(201, 100, QX_FIRE);
    wet.life = 6, flame.life = 120;
    Update(wet);
    EXPECT_EQ(flame.life, 118);
    EXPECT_EQ(Count(QX_WTRV), 4);
    EXPECT_FLOAT_EQ(wet.temp, R_TEMP - 80);
}

TEST_F(SolidsTest, SpongesShareTheirWater)
{
    // Half the difference moves, or all of a difference of 1; the drier sponge's half is rounded down.
    const struct {
        // 10 and 3 differ by 7, so 3 moves and leaves 7 and 6. In the last row 5 - (INT_MIN + 2)
        // wraps to -2147483645; its half is -1073741822 when cut towards zero for the wetter
        // sponge and -1073741823 when rounded down for the drier. The expected value is computed
        // unsigned because the signed sum would overflow.
        int wetter, drier, wetterAfter, drierAfter;
    } cases[] = {
        {10, 3, 7, 6}, {5, 4, 4, 5}, {5, INT_MIN + 2, 5 + 1073741822, int(unsigned(INT_MIN) + 2 - 1073741823)}};
    int x = 100;
    for (const auto& c : cases) {
        Particle &sponge = Put(x += 10, 100, QX_SPNG), &other = Put(x + 1, 100, QX_SPNG);
        sponge.life = c.wetter, other.life = c.drier;
        // Sharing may take several tries, and stopping at the first change keeps a second transfer
        // from blurring the numbers.
        for (int tries = 0; tries < 1000 && sponge.life == c.wetter; tries++)
            Update(sponge);
        EXPECT_EQ(sponge.life, c.wetterAfter) << c.drier;
        EXPECT_EQ(other.life, c.drierAfter) << c.drier;
    }
}

TEST_F(SolidsTest, QuartzGrowsOneCrystalForEachDropOfSaltWater)
{
    Fill(99, 99, 101, 99, QX_SLTW);
    Particle& seed = Put(100, 100, QX_PQRT);
    // With this value the seed must not grow, so all three drops are still there after 20000
    // updates.
    seed.ctype = -1;
    UpdatesUntilChanged(seed);
    EXPECT_EQ(Count(QX_SLTW), 3);
    seed.ctype = 0;
    UpdatesUntilChanged(seed);
    EXPECT_GT(Count(QX_QRTZ), 0);
    // The drops used up limit the crystals: with one drop left there may be two at most.
    EXPECT_LE(Count(QX_QRTZ), 3 - Count(QX_SLTW));
}

TEST_F(SolidsTest, AShieldEncasesASparkUnlessItIsResting)
{
    Put(101, 100, QX_METL);
    Put(101, 100, QX_SPRK);
    Particle& shield = Put(100, 100, QX_SHLD4);
    shield.life = 1;
    Update(shield);
    EXPECT_EQ(Count(QX_SHLD1), 0);
    shield.life = 0;
    Update(shield);
    // The shells surround the spark, not the shield. The shield itself fills one of the spark's
    // eight neighbouring cells, leaving seven.
    EXPECT_EQ(Count(QX_SHLD1), 7);
    EXPECT_EQ(At(102, 101).life, 7);
}

TEST_F(SolidsTest, HigherShieldsGrowIntoFreeSpace)
{
    Particle& fresh = Put(100, 100, QX_SHLD2);
    fresh.life = 1;
    Update(fresh);
    EXPECT_EQ(Count(QX_SHLD1), 8);
    EXPECT_EQ(At(101, 101).life, 0);

    Particle& budding = Put(200, 100, QX_SHLD3);
    EXPECT_GT(UpdatesUntilChanged(budding), 0);
    EXPECT_EQ(budding.type, QX_SHLD2);
    EXPECT_EQ(budding.life, 7);
    // Eight of these are left from the first shield, so the second added one. Both shields are now
    // SHLD2.
    EXPECT_EQ(Count(QX_SHLD1), 9);
    EXPECT_EQ(Count(QX_SHLD2), 2);
}

TEST_F(SolidsTest, HeatShowsInTheirColour)
{
    Particle& wood = Put(100, 100, QX_WOOD);
    wood.temp = 600;
    Update(wood);
    // Cooling the wood again shows that the scorched colour comes from the heat noted during the
    // update and not from the present temperature.
    wood.temp = R_TEMP;
    EXPECT_EQ(LookOf(wood), (ParticleLook{PMODE_FLAT, 255, 0xC0 - 66, 0xA0 - 50, 0x40 - 10}));

    Particle& coal = Put(110, 100, QX_COAL);
    coal.temp = 2000;
    Update(coal);
    // Channels may exceed 255 here, as 170 + 214 does; the look is compared before any limit is
    // applied.
    EXPECT_EQ(LookOf(coal), (ParticleLook{PMODE_FLAT, 255, 170 + 214, 170 + 18, 170 - 23}));
    // 396.15 K as a float lies a hair less than a kelvin above the glow's start: no glow yet, only ash.
    coal.temp = 396.15f, coal.tmp2 = 400;
    EXPECT_EQ(LookOf(coal), (ParticleLook{PMODE_FLAT, 255, 0x22 + 34, 0x22 + 34, 0x22 + 34}));

    Particle& filter = Put(120, 100, QX_FILT);
    EXPECT_EQ(LookOf(filter), (ParticleLook{PMODE_BLEND, 127, 0, 0, 520}));
    filter.temp = 5000;
    // Called for its side effect: working out the look also stores the filter's colour band in
    // ctype. At this temperature it is the five bits from 25 to 29.
    LookOf(filter);
    EXPECT_EQ(filter.ctype, 0x3E000000);
}

} // namespace
