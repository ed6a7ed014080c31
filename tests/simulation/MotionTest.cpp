#include "support/FieldChecks.h"
#include "support/FieldTest.h"

#include <cmath>

namespace {

class Motion : public FieldTest {
protected:
    /// The topmost row of a column that holds the type, or YRES.
    int Surface(int x, int type) const
    {
        int y = 0;
        while (y < YRES && TypeAt(x, y) != type)
            y++;
        return y;
    }
};

TEST_F(Motion, StoneFallsAsDragAndLossSay)
{
    // The air that a particle drags along pushes it in the same frame: v' = 0.95 v + 0.4 * 0.04 v + 0.3.
    sim.air.airMode = AIR_OFF;
    const Particle& stone = Put(100, 100, QX_STNE);
    for (const float expected : {0.3f, 0.5898f, 0.8697f}) {
        Run();
        EXPECT_NEAR(stone.vy, expected, 1e-4);
    }
}

TEST_F(Motion, PowderPilesAndLiquidLevelsWithNothingLost)
{
    sim.SetEdgeMode(EDGE_SOLID);
    sim.CreateWallBox(300, 300, 300, 379, WL_WALL);
    sim.CreateWallBox(404, 300, 404, 379, WL_WALL);
    Fill(100, 320, 109, 369, QX_SAND);
    Fill(340, 320, 359, 369, QX_WATR);
    Run(400);

    EXPECT_EQ(Count(QX_SAND), 500);
    EXPECT_EQ(Count(QX_WATR), 1000);
    EXPECT_LT(Surface(105, QX_SAND), Surface(120, QX_SAND) - 5);
    // 1000 pixels of water in a basin 100 wide.
    for (const int x : {305, 350, 402})
        EXPECT_NEAR(Surface(x, QX_WATR), 370, 2) << x;
}

TEST_F(Motion, LiquidGathersIntoADiscUnderRadialGravity)
{
    sim.gravityMode = GRAVITY_RADIAL;
    Fill(256, 187, 355, 196, QX_WATR);
    Run(400);
    // 1000 pixels make a disc of radius 18.
    for (int i = 0; i < 1000; i++)
        ASSERT_LT(std::hypot(sim.parts[i].x - 306, sim.parts[i].y - 192), 23) << i;
}

TEST_F(Motion, EqualisationLevelsTheArmsOfATube)
{
    sim.waterEqualisation = 1;
    Fill(98, 100, 121, 202, QX_DMND);
    Fill(100, 100, 103, 200, QX_NONE);
    Fill(116, 100, 119, 200, QX_NONE);
    Fill(100, 197, 119, 200, QX_NONE);
    Fill(100, 197, 119, 200, QX_WATR);
    Fill(100, 117, 103, 196, QX_WATR);
    Run(500);
    EXPECT_NEAR(Surface(101, QX_WATR), 157, 4);
    EXPECT_NEAR(Surface(117, QX_WATR), 157, 4);
}

TEST_F(Motion, EqualisationTakesTheFirstLowerSurfaceThatItsFloodComesTo)
{
    // Four shafts over a channel with a bubble in it, all held still. Only the drop on the third shaft drifts, and
    // so only it looks for a lower place. Its flood goes down the third shaft, along the channel and then up the
    // shafts from left to right before anything below: the first shaft's surface lies above the drop, and so it is
    // the second shaft's that it takes, not the third's own row, the fourth's or the bubble.
    HoldStill();
    sim.waterEqualisation = 1;
    sim.elements[QX_WATR].Loss = 1;
    sim.elements[QX_WATR].AirDrag = 0;
    Fill(80, 130, 143, 207, QX_DMND);
    for (const auto& [left, top] :
         {std::pair{84, 140}, std::pair{100, 171}, std::pair{118, 151}, std::pair{134, 191}}) {
        Fill(left, 131, left + 3, 199, QX_NONE);
        Fill(left, top, left + 3, 199, QX_WATR);
    }
    Fill(84, 200, 139, 203, QX_NONE);
    Fill(84, 200, 139, 201, QX_WATR);
    Fill(84, 202, 129, 202, QX_WATR);
    Fill(131, 202, 139, 202, QX_WATR);
    Fill(84, 203, 139, 203, QX_WATR);
    Particle& drop = Put(119, 150, QX_WATR);
    drop.vx = 0;
    drop.vy = 1e-6f; // too little to change its position

    ASSERT_NE(RunUntil(4000, [&] { return drop.PixelX() != 119 || drop.PixelY() != 150; }), -1);
    EXPECT_EQ(drop.PixelX(), 100);
    EXPECT_EQ(drop.PixelY(), 170);
    EXPECT_EQ(TypeAt(130, 202), QX_NONE);
}

TEST_F(Motion, AFastParticleStopsBeforeAWallAndSetsOffADetectorOnTheWay)
{
    HoldStill();
    sim.CreateWall(104, 100, WL_DETECTOR);
    sim.CreateWall(112, 100, WL_WALL);
    Particle& stone = Put(100, 100, QX_STNE);
    stone.vx = 30;
    Run();
    EXPECT_EQ(stone.PixelX(), 111); // two at a time to 110, then one more on the diagonal
    EXPECT_EQ(sim.electricityMap[25][26], 16);
}

TEST_F(Motion, MoveRulesFollowWeightStateAndWalls)
{
    struct Case {
        int mover, occupant, wall;
        Move expected;
    };
    const Case cases[] = {
        {QX_SAND, QX_WATR, WL_NONE, Move::Swap},     {QX_WATR, QX_DSTW, WL_NONE, Move::Blocked},
        {QX_SAND, QX_GEL, WL_NONE, Move::Blocked},   {QX_PHOT, QX_GLAS, WL_NONE, Move::Enter},
        {QX_WATR, QX_INVIS, WL_NONE, Move::Blocked}, {QX_WATR, QX_VOID, WL_NONE, Move::Swap},
        {QX_STKM, QX_WATR, WL_NONE, Move::Enter},    {QX_NEUT, QX_WATR, WL_NONE, Move::Enter},
        {QX_SAND, QX_NONE, WL_POWDER, Move::Swap},   {QX_WATR, QX_NONE, WL_POWDER, Move::Blocked},
        {QX_WATR, QX_WATR, WL_EHOLE, Move::Enter},   {300, QX_NONE, WL_NONE, Move::Blocked},
        {QX_EMBR, QX_VOID, WL_NONE, Move::Blocked},  {QX_EMBR, QX_EMBR, WL_NONE, Move::Enter},
    };
    for (const auto& [mover, occupant, wall, expected] : cases) {
        sim.ClearArea(100, 100, 0, 0);
        sim.CreateWall(100, 100, wall);
        if (occupant)
            Put(100, 100, occupant);
        EXPECT_EQ(sim.MoveKind(mover, 100, 100), expected) << mover << " into " << occupant << " in wall " << wall;
    }
}

TEST_F(Motion, LightIsMirroredAndTakesTheMirrorsColour)
{
    HoldStill();
    Fill(50, 200, 150, 204, QX_GOO);
    Particle& photon = Put(90, 190, QX_PHOT);
    photon.vx = photon.vy = 2;
    Run(10);
    EXPECT_FLOAT_EQ(photon.vx, 2);
    EXPECT_FLOAT_EQ(photon.vy, -2);
    EXPECT_EQ(photon.ctype, 0x3FFAAA00);
}

TEST_F(Motion, GlassBendsLightByItsColour)
{
    HoldStill();
    Fill(50, 200, 250, 260, QX_GLAS);
    for (const int band : {2, 27}) {
        Particle& photon = Put(100, 199, QX_PHOT);
        photon.ctype = 0x1F << (band - 2);
        photon.vx = 0.6f, photon.vy = 0.8f;
        Run();
        // Snell's law, with the square of the glass's index at that band.
        const double sine = 0.6 / std::pow(1.9 - (band - 15) * 0.07 / 15, 2);
        EXPECT_NEAR(photon.vx, sine, 1e-4);
        EXPECT_NEAR(photon.vy, std::sqrt(1 - sine * sine), 1e-4);
    }

    Particle& grazing = Put(150, 200, QX_PHOT);
    grazing.vx = 0.7f, grazing.vy = -0.7f;
    Run();
    EXPECT_FLOAT_EQ(grazing.vy, 0.7f);
}

TEST_F(Motion, AnUnknownGravityModeActsAsVertical)
{
    const auto hashAfterPouring = [](int gravityMode) {
        const auto field = std::make_unique<Simulation>();
        field->gravityMode = gravityMode;
        field->ambientHeatEnabled = 1;
        field->CreateWallBox(80, 132, 150, 132, WL_WALL);
        field->CreateBox(100, 120, 130, 130, QX_LAVA);
        for (int frame = 0; frame < 20; frame++)
            field->Tick();
        return StateHash(*field);
    };
    EXPECT_EQ(hashAfterPouring(7), hashAfterPouring(GRAVITY_VERTICAL));
}

TEST_F(Motion, TheSameSeedGivesTheSameField)
{
    const auto hashAfterBurning = [](std::uint64_t seed) {
        const auto field = std::make_unique<Simulation>(seed);
        field->CreateBox(100, 100, 130, 130, QX_GAS);
        field->CreateBox(100, 131, 130, 135, QX_LAVA);
        for (int frame = 0; frame < 20; frame++)
            field->Tick();
        return StateHash(*field);
    };
    EXPECT_EQ(hashAfterBurning(1), hashAfterBurning(1));
    EXPECT_NE(hashAfterBurning(1), hashAfterBurning(2));
}

} // namespace
