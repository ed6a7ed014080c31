/*
 * Sets off explosives and lightning and checks what is left behind: particle counts, types,
 * pressure, gravity and heat. Tests of a single blast call Update on the explosive alone, where
 * Step::End reports that the particle is used up or replaced. Tests of something that spreads or
 * flies run whole frames instead. Where chance decides, they repeat the update many times or allow
 * a margin.
 */
#include "support/FieldTest.h"

#include <cmath>
#include <set>

namespace {

using ExplosivesTest = FieldTest;

TEST_F(ExplosivesTest, AConnectedBlockOfTntGoesOffAtOnce)
{
    Fill(100, 100, 179, 109, QX_BANG);
    Fill(400, 100, 409, 109, QX_BANG);
    // Lights one corner of the 800-pixel block. The separate block of 100 has to stay whole.
    At(179, 109).tmp = 1;
    Run(2);
    EXPECT_EQ(Count(QX_BANG), 900);
    // The whole connected block goes in this one frame, though its far end is 79 pixels from the
    // lit corner.
    Run();
    EXPECT_EQ(Count(QX_BANG), 100);
    EXPECT_NEAR(Count(QX_FIRE) + Count(QX_SMKE), 800 / 3, 50);
}

TEST_F(ExplosivesTest, C5NeedsSomethingVeryColdThatConducts)
{
    const struct {
        int type;
        float temp;
        int result;
    } cases[] = {{QX_METL, 99, QX_CFLM}, {QX_ICEI, 250, QX_C5}, {QX_INSL, 0, QX_C5},
                 {QX_C5, 0, QX_C5},      {QX_HSWC, 0, QX_C5},   {QX_CFLM, 500, QX_CFLM}};
    int x = 100;
    for (const auto& c : cases) {
        // Each pair is ten pixels on from the last, so a neighbour can affect only its own
        // explosive.
        Particle& explosive = Put(x += 10, 100, QX_C5);
        Put(x + 2, 100, c.type).temp = c.temp;
        for (int frame = 0; frame < 200 && explosive.type == QX_C5; frame++)
            Update(explosive);
        EXPECT_EQ(explosive.type, c.result) << c.type;
    }
}

TEST_F(ExplosivesTest, ABombClearsADiscButSparesDiamond)
{
    Fill(80, 101, 120, 120, QX_BRCK);
    sim.DeletePartAt(103, 103);
    Put(103, 103, QX_DMND);
    const int bricks = Count(QX_BRCK);
    EXPECT_EQ(Update(Put(100, 100, QX_BOMB)), Step::End);
    // Only the half below the centre row holds brick. That row has 17 pixels, so (197 - 17) / 2 =
    // 90, less one for the diamond.
    EXPECT_EQ(bricks - Count(QX_BRCK), (197 - 17) / 2 - 1); // a disc of radius 8 has 197 pixels
    EXPECT_EQ(TypeAt(103, 103), QX_DMND);
    EXPECT_EQ(At(100, 108).tmp, 2);
    EXPECT_EQ(At(100, 91).life, 50);
    EXPECT_EQ(Count(QX_BOMB), 0);

    // Touching diamond alone doesn't set the bomb off.
    Put(300, 101, QX_DMND);
    EXPECT_EQ(Update(Put(300, 100, QX_BOMB)), Step::Continue);
}

TEST_F(ExplosivesTest, ABombInTheCornerLeavesTheOtherEdgeAlone)
{
    Put(5, 4, QX_BRCK);
    // The blast reaches past the left edge. Positions that wrapped round would hit this brick and
    // the pressure at the far right.
    Put(607, 4, QX_BRCK);
    Update(Put(4, 4, QX_BOMB));
    EXPECT_EQ(Count(QX_BRCK), 1);
    EXPECT_EQ(sim.PressureAt(611, 0), 0);
}

TEST_F(ExplosivesTest, AGravityBombPullsAndThenPushes)
{
    Put(100, 101, QX_BRCK);
    Particle& bomb = Put(100, 100, QX_GBMB);
    Update(bomb);
    EXPECT_EQ(bomb.life, 60);
    EXPECT_EQ(sim.gravityMass[25][25], 20);
    // Life is set by hand to reach the second phase, where the mass turns from 20 to -80 and so
    // repels.
    bomb.life = 20;
    Update(bomb);
    EXPECT_EQ(sim.gravityMass[25][25], -80);
}

TEST_F(ExplosivesTest, ADrillEatsMetalButNotDiamond)
{
    Fill(98, 98, 102, 99, QX_DMND);
    Fill(98, 101, 102, 102, QX_METL);
    Particle& drill = Put(100, 100, QX_DEST);
    for (int frame = 0; frame < 2000; frame++)
        Update(drill);
    EXPECT_EQ(Count(QX_METL), 0);
    EXPECT_EQ(Count(QX_DMND), 10);
    // After 2000 updates the drill still has life left, so eating doesn't wear it out.
    EXPECT_GE(drill.life, 1);
}

TEST_F(ExplosivesTest, FireworksRiseAndBurstInOneColour)
{
    for (const int type : {QX_FIRW, QX_FWRK}) {
        sim.ClearSim();
        Particle& firework = Put(300, 370, type);
        firework.ctype = 1;
        Put(301, 371, QX_FIRE);
        Update(firework);
        EXPECT_LT(firework.vy, -7.9f);
        // The lower bound also rules out a firework that bursts on the ground.
        ASSERT_GT(RunUntil(40, [&] { return Count(type) == 0; }), 15);

        EXPECT_EQ(Count(QX_EMBR), 40);
        std::set<int> colours;
        for (int i = 0; i <= sim.lastActiveIndex; i++)
            if (sim.parts[i].type == QX_EMBR) {
                colours.insert(sim.parts[i].ctype);
                // The burst happens more than 50 pixels above the start at 370.
                EXPECT_LT(sim.parts[i].y, 320);
            }
        EXPECT_EQ(colours.size(), 1u);
        EXPECT_FALSE(colours.contains(0));
    }
}

TEST_F(ExplosivesTest, AThunderboltSparksMetalAndBlastsWater)
{
    Put(102, 100, QX_METL);
    EXPECT_EQ(Update(Put(100, 100, QX_THDR)), Step::End);
    EXPECT_EQ(TypeAt(102, 100), QX_SPRK);
    EXPECT_EQ(sim.PressureAt(100, 100), 0);

    // A hundred pixels from the first bolt, so the pressure measured here is that of the water
    // blast alone.
    Put(202, 100, QX_WATR);
    EXPECT_EQ(Update(Put(200, 100, QX_THDR)), Step::End);
    EXPECT_EQ(sim.PressureAt(200, 100), 100);
}

TEST_F(ExplosivesTest, LightningDrawsASegmentThatEndsInAWeakerHead)
{
    for (const int degrees : {0, 90, 180, 270}) {
        sim.ClearSim();
        Particle& head = Put(300, 200, QX_LIGH);
        head.tmp = degrees;
        Update(head);
        EXPECT_EQ(head.tmp2, -1);

        // The segment is laid pixel by pixel, so the highest slot holds its far end.
        const Particle& next = sim.parts[sim.lastActiveIndex];
        const float dx = next.x - 300, up = 200 - next.y, radians = float(degrees) * 0.0174533f;
        EXPECT_NEAR(std::hypot(dx, up), 60, 17);
        // The cosine of the angle between the wanted and the actual direction: 0.85 allows about
        // 32 degrees. Angles run anticlockwise from the right, hence the flipped y.
        EXPECT_GT((dx * std::cos(radians) + up * std::sin(radians)) / std::hypot(dx, up), 0.85f);
        // One bolt for each step along the longer axis, plus the head itself.
        EXPECT_EQ(Count(QX_LIGH), 1 + std::max(std::fabs(dx), std::fabs(up)));
        EXPECT_TRUE(next.life == 19 || next.life == 20);
        EXPECT_TRUE(next.tmp2 == 1 || next.tmp2 == 2);
        EXPECT_GT(RunUntil(60, [&] { return Count(QX_LIGH) == 0; }), 0);
    }
}

TEST_F(ExplosivesTest, LightningPassesStoneButNotAVacuum)
{
    for (const int barrier : {QX_STNE, QX_VACU, QX_VOID}) {
        sim.ClearSim();
        Fill(200, 210, 400, 211, barrier);
        Particle& head = Put(300, 200, QX_LIGH);
        head.tmp = 270;
        Update(head);
        EXPECT_EQ(sim.parts[sim.lastActiveIndex].y > 211, barrier == QX_STNE) << barrier;
    }
}

TEST_F(ExplosivesTest, LightningHeatsAndSparksByItsPower)
{
    sim.ambientHeatEnabled = 1;
    Particle &metal = Put(101, 100, QX_METL), &diamond = Put(99, 100, QX_DMND), &bolt = Put(100, 100, QX_LIGH);
    bolt.tmp2 = 0;
    const float air = sim.airHeat[25][25];
    Update(bolt); // the power is 4500 K x 0.65 = 2925
    EXPECT_EQ(metal.type, QX_SPRK);
    // A tenth of 2925, cut to a whole number, goes into the diamond, and a fiftieth, 58, into the
    // air.
    EXPECT_FLOAT_EQ(diamond.temp, R_TEMP + 292);
    EXPECT_FLOAT_EQ(sim.airHeat[25][25], air + 58);
    EXPECT_EQ(sim.PressureAt(100, 100), 7);
}

} // namespace
