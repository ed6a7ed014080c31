/*
 * Exercises what the simulation holds per cell rather than per particle: air pressure, velocity
 * and heat, the gravity field with its mask, and lastly the frame clock. The tests write into a
 * grid, advance the field by frames or call a single update directly, and then read nearby cells.
 * Particles and walls are placed by pixel while the arrays are indexed by cell, row first, at four
 * pixels to a cell. Gravity is worked out by a worker, so those tests must start it and let its
 * result arrive before they read the field.
 */
#include "support/FieldTest.h"

#include <cmath>

namespace {

class Grids : public FieldTest {
protected:
    /// Holds a mass at a cell until its field has come back from the worker.
    void SettleGravity(int cellX, int cellY)
    {
        // The mass is set anew before each frame, and waiting before Run means that no frame
        // starts while the worker is still busy.
        for (int frame = 0; frame < 2; frame++) {
            sim.gravityMass[cellY][cellX] = 1;
            sim.gravity.WaitForWorker();
            Run();
        }
    }
};

TEST_F(Grids, PressureDrivesAirOutwardsButNotThroughWalls)
{
    sim.CreateWallBox(80, 80, 139, 139, WL_WALL);
    // Hollowing out the box leaves a ring one cell thick. Its right side is pixels 136 to 139, so
    // 134 lies in the last cell inside and 142 in the first one outside.
    sim.CreateWallBox(84, 84, 135, 135, WL_NONE);
    Run();
    sim.PressureAt(110, 110) = sim.PressureAt(300, 200) = 100;
    Run(3);
    EXPECT_GT(sim.airVelocityX[50][76], 0);
    EXPECT_LT(sim.airVelocityX[50][73], 0);
    Run(15);
    EXPECT_NE(sim.PressureAt(134, 110), 0);
    EXPECT_EQ(sim.PressureAt(142, 110), 0);
}

TEST_F(Grids, AirModesAndLimits)
{
    sim.CreateWall(200, 200, WL_FAN);
    sim.fanVelocityX[50][50] = 1;
    Run();
    EXPECT_EQ(sim.airVelocityX[50][50], 1);

    // The pair says whether pressure and then velocity survive the mode. A mode that is not known,
    // such as 99, acts as AIR_ON.
    const std::pair<int, std::pair<bool, bool>> cases[] = {{AIR_ON, {true, true}},
                                                           {AIR_PRESSURE_OFF, {false, true}},
                                                           {AIR_VELOCITY_OFF, {true, false}},
                                                           {AIR_OFF, {false, false}},
                                                           {99, {true, true}}};
    // Nothing is cleared between cases. AIR_OFF leaves the cell without velocity, so the case
    // after it has to build its velocity from the pressure alone.
    for (const auto& [mode, kept] : cases) {
        sim.air.airMode = mode;
        sim.PressureAt(100, 100) = 1e9;
        sim.PressureAt(400, 100) = NAN;
        Run();
        EXPECT_EQ(sim.PressureAt(100, 100), kept.first ? MaxPressure : 0) << mode;
        EXPECT_EQ(sim.airVelocityX[25][25] != 0, kept.second) << mode;
        EXPECT_EQ(sim.PressureAt(400, 100), 0);
    }
}

TEST_F(Grids, WarmAirSpreadsAndLifts)
{
    sim.airHeat[50][50] += 100;
    sim.air.UpdateAirHeat();
    // The neighbour began at R_TEMP, so only the blurred part adds to it: 0.7 * 8.38 is about 5.87
    // degrees.
    EXPECT_NEAR(sim.airVelocityY[51][50], -0.02, 1e-6);
    // Seven tenths of the blur, and three tenths of the cell's own unchanged heat.
    EXPECT_NEAR(sim.airHeat[50][51], R_TEMP + 0.7 * 8.381951, 0.01);
}

TEST_F(Grids, WhatHeatsTheAirRaisesThePressureOfItsCellAndTheThreeAfterIt)
{
    sim.gravityMode = GRAVITY_OFF;
    // Without an air update the pressures change only by what the two particles add.
    sim.air.airMode = AIR_NO_UPDATE;
    sim.elements[QX_DMND].HotAir = 0.25f;
    sim.elements[QX_GAS].HotAir = 0.1f;
    Put(101, 101, QX_DMND); // cell (25, 25)
    Put(301, 101, QX_GAS);  // cell (75, 25)
    sim.airPressure[25][75] = 3;
    sim.airPressure[26][75] = 4;
    Run();

    for (const auto& [cellX, cellY] : {std::pair{25, 25}, {26, 25}, {25, 26}, {26, 26}})
        EXPECT_FLOAT_EQ(sim.airPressure[cellY][cellX], 0.25f) << cellX << ", " << cellY;
    EXPECT_EQ(sim.airPressure[24][25], 0);
    EXPECT_EQ(sim.airPressure[25][24], 0);
    // Gas only approaches a pressure of 3.5.
    EXPECT_FLOAT_EQ(sim.airPressure[25][75], 3.05f);
    EXPECT_FLOAT_EQ(sim.airPressure[26][75], 4);
    EXPECT_FLOAT_EQ(sim.airPressure[25][76], 0.35f);
}

TEST_F(Grids, APointMassAttractsByTheInverseSquare)
{
    sim.gravity.Start();
    SettleGravity(50, 50);
    for (const auto& [dx, dy] : {std::pair{3, 4}, {-50, 0}, {102, -45}}) {
        // At (3, 4) the distance is 5 and its cube 125, which gives -0.6673 * 3 / 125 = -0.0160
        // across. The minus makes the field point back at the mass.
        const double cube = std::pow(std::hypot(dx, dy), 3);
        EXPECT_NEAR(sim.gravityFieldX[50 + dy][50 + dx], -0.6673 * dx / cube, 1e-6);
        EXPECT_NEAR(sim.gravityFieldY[50 + dy][50 + dx], -0.6673 * dy / cube, 1e-6);
    }
    sim.gravity.Stop();
    EXPECT_EQ(sim.gravityFieldX[54][53], 0);
}

TEST_F(Grids, GravityWallsShieldOnlyWhatTheyEnclose)
{
    sim.CreateWallBox(220, 180, 259, 219, WL_GRAVITY);
    sim.CreateWallBox(224, 184, 255, 215, WL_NONE);
    sim.gravity.Start();
    // A second Start must not disturb a worker that already runs.
    sim.gravity.Start();
    SettleGravity(50, 50);
    EXPECT_EQ(sim.gravityFieldX[50][60], 0);
    EXPECT_LT(sim.gravityFieldX[50][70], 0);

    // This takes out cell (64, 50) in the right side of the ring, so the inside is no longer
    // enclosed. In the mask, -1 lets gravity through and 0 shuts it out.
    sim.CreateWall(256, 200, WL_NONE);
    Run();
    EXPECT_EQ(sim.gravity.mask[50][60], -1);
}

TEST_F(Grids, APocketIsOpenOnlyWhereItsFloodStartsOnTheBorder)
{
    // Two pockets one cell high, one open to the left edge and its mirror image open to the right. The flood that
    // fills the left one starts in column 0; the right one is entered from its inner end, so it counts as closed.
    const auto cell = [](int column) { return column * CELL; };
    // Rows 40 and 42 are the roof and floor of the pockets in row 41. The single walls after the
    // loop close their inner ends at columns 12 and 140.
    for (const int row : {40, 42}) {
        sim.CreateWallBox(cell(0), cell(row), cell(12), cell(row), WL_GRAVITY);
        sim.CreateWallBox(cell(140), cell(row), cell(XCELLS - 1), cell(row), WL_GRAVITY);
    }
    sim.CreateWall(cell(12), cell(41), WL_GRAVITY);
    sim.CreateWall(cell(140), cell(41), WL_GRAVITY);
    sim.gravity.UpdateMask();

    for (int column = 0; column <= 11; column++)
        EXPECT_EQ(sim.gravity.mask[41][column], -1) << column;
    for (int column = 141; column < XCELLS; column++)
        EXPECT_EQ(sim.gravity.mask[41][column], 0) << column;
    EXPECT_EQ(sim.gravity.mask[40][5], 0);   // the walls themselves
    EXPECT_EQ(sim.gravity.mask[41][76], -1); // and the open field
}

TEST_F(Grids, PausingStopsTimeExceptForRequestedFrames)
{
    sim.paused = 1;
    Run(3);
    // The request is used up as it is served: two of the next five ticks count and the other three
    // do not.
    sim.framesToStep = 2;
    Run(5);
    EXPECT_EQ(sim.frameCount, 2);
}

} // namespace
