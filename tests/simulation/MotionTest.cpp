/*
 * Checks how particles travel: falling, settling and levelling, the rules on which pixels they may
 * go into, and what light and neutrons do at a surface. Most tests build a small scene, run it and
 * compare positions, velocities or counts. The rule tests instead ask moveRules, the table for
 * pairs of types, or MoveKind, which also weighs the wall, the charge, the pressure and the
 * occupant's state at a pixel. The last two tests run whole fields from the same start and compare
 * hashes of their state.
 */
#include "simulation/ElementTraits.h"
#include "support/FieldChecks.h"
#include "support/FieldTest.h"

#include <bit>
#include <cmath>
#include <set>
#include <vector>

namespace {

class Motion : public FieldTest {
protected:
    /// The topmost row of a column that holds the type, or YRES.
    int Surface(int x, int type) const
    {
        // Rows count downwards, so a smaller result is a higher surface. The bound is tested
        // first, which keeps TypeAt within the field when the column holds none of the type.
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
    // The same stone goes on from frame to frame, each value following from the one before: 0.966
    // * 0.3 + 0.3 = 0.5898, and 0.966 * 0.5898 + 0.3 = 0.8697.
    for (const float expected : {0.3f, 0.5898f, 0.8697f}) {
        Run();
        EXPECT_NEAR(stone.vy, expected, 1e-4);
    }
}

TEST_F(Motion, PowderPilesAndLiquidLevelsWithNothingLost)
{
    // The exact counts below need a border that lets nothing out.
    sim.SetEdgeMode(EDGE_SOLID);
    // Walls fill whole cells, so these two cover x = 300 to 303 and 404 to 407 and leave a basin
    // from 304 to 403. Spread over it, the water is ten rows deep.
    sim.CreateWallBox(300, 300, 300, 379, WL_WALL);
    sim.CreateWallBox(404, 300, 404, 379, WL_WALL);
    Fill(100, 320, 109, 369, QX_SAND);
    Fill(340, 320, 359, 369, QX_WATR);
    Run(400);

    EXPECT_EQ(Count(QX_SAND), 500);
    EXPECT_EQ(Count(QX_WATR), 1000);
    // Column 105 is in the middle of where the sand was poured and 120 is beyond its edge. If no
    // sand gets that far, Surface gives YRES and the check still holds.
    EXPECT_LT(Surface(105, QX_SAND), Surface(120, QX_SAND) - 5);
    // 1000 pixels of water in a basin 100 wide.
    for (const int x : {305, 350, 402})
        EXPECT_NEAR(Surface(x, QX_WATR), 370, 2) << x;
}

TEST_F(Motion, LiquidGathersIntoADiscUnderRadialGravity)
{
    sim.gravityMode = GRAVITY_RADIAL;
    // The strip is laid around (306, 192), where the disc is to form. The loop below takes the
    // first 1000 particles to be this water, so nothing may be put into the field before it. The
    // limit of 23 leaves five pixels for an uneven rim.
    Fill(256, 187, 355, 196, QX_WATR);
    Run(400);
    // 1000 pixels make a disc of radius 18.
    for (int i = 0; i < 1000; i++)
        ASSERT_LT(std::hypot(sim.parts[i].x - 306, sim.parts[i].y - 192), 23) << i;
}

TEST_F(Motion, EqualisationLevelsTheArmsOfATube)
{
    sim.waterEqualisation = 1;
    // The tube is cut out of a solid block: two arms four pixels wide, joined by a channel at the
    // bottom.
    Fill(98, 100, 121, 202, QX_DMND);
    Fill(100, 100, 103, 200, QX_NONE);
    Fill(116, 100, 119, 200, QX_NONE);
    Fill(100, 197, 119, 200, QX_NONE);
    Fill(100, 197, 119, 200, QX_WATR);
    // Only the left arm is filled above the channel, 80 rows high. Shared between two arms of
    // equal width that is 40 rows each, which puts both surfaces at 197 - 40 = 157.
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
    // Velocity is multiplied by Loss in every frame, so 1 keeps the drop's tiny drift from dying
    // away during a long wait.
    sim.elements[QX_WATR].Loss = 1;
    sim.elements[QX_WATR].AirDrag = 0;
    Fill(80, 130, 143, 207, QX_DMND);
    // Each pair is a shaft's left column and the row of its water surface. A drop comes to rest
    // one row above a surface, so the second shaft offers row 170, below the drop's 150, and the
    // first only 139.
    for (const auto& [left, top] :
         {std::pair{84, 140}, std::pair{100, 171}, std::pair{118, 151}, std::pair{134, 191}}) {
        Fill(left, 131, left + 3, 199, QX_NONE);
        Fill(left, top, left + 3, 199, QX_WATR);
    }
    Fill(84, 200, 139, 203, QX_NONE);
    Fill(84, 200, 139, 201, QX_WATR);
    // Row 202 is filled in two pieces that leave out x = 130, which is the bubble.
    Fill(84, 202, 129, 202, QX_WATR);
    Fill(131, 202, 139, 202, QX_WATR);
    Fill(84, 203, 139, 203, QX_WATR);
    Particle& drop = Put(119, 150, QX_WATR);
    drop.vx = 0;
    drop.vy = 1e-6f; // too little to change its position

    // RunUntil gives -1 when the condition has not come true within the limit. The test stops
    // there, as the position says nothing if the drop never left.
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
    // A single leap would end at x = 130, beyond the wall at 112 to 115, so the particle is
    // stopped only if the pixels on its way are looked at too.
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
    // Swap is also the answer for an empty pixel and for a void. It says that the mover gets in,
    // not that two particles change places. Enter lets it in beside an occupant that stays.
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
        // All cases share one pixel, so the last occupant is removed first and the wall is
        // overwritten, WL_NONE taking away the one before.
        sim.ClearArea(100, 100, 0, 0);
        sim.CreateWall(100, 100, wall);
        if (occupant)
            Put(100, 100, occupant);
        EXPECT_EQ(sim.MoveKind(mover, 100, 100), expected) << mover << " into " << occupant << " in wall " << wall;
    }
}

TEST_F(Motion, TheMoveTableAppliesItsExceptionsInTurn)
{
    // Depends marks the pairs that the types alone cannot settle. MoveKind decides those from the
    // pixel itself, such as by the pressure at QX_INVIS.
    struct Case {
        int mover, occupant;
        Move expected;
    };
    // Each of these is set by more than one of the table's rules, and only the last of them counts.
    const Case cases[] = {
        {QX_NONE, QX_NONE, Move::Blocked}, {QX_PHOT, QX_NONE, Move::Swap},    {QX_PHOT, QX_STNE, Move::Blocked},
        {QX_PHOT, QX_INVIS, Move::Enter},  {QX_PHOT, QX_VIBR, Move::Swap},    {QX_PHOT, QX_LCRY, Move::Depends},
        {QX_PHOT, QX_BIZRS, Move::Enter},  {QX_PHOT, QX_ELEC, Move::Enter},   {QX_ELEC, QX_INVIS, Move::Depends},
        {QX_ELEC, QX_DEUT, Move::Swap},    {QX_ELEC, QX_LCRY, Move::Enter},   {QX_NEUT, QX_INVIS, Move::Enter},
        {QX_NEUT, QX_GEL, Move::Swap},     {QX_GEL, QX_NEUT, Move::Blocked},  {QX_SAND, QX_NEUT, Move::Swap},
        {QX_NEUT, QX_VIBR, Move::Swap},    {QX_SAND, QX_VIBR, Move::Blocked}, {QX_SAND, QX_STNE, Move::Blocked},
        {QX_SPRK, QX_NONE, Move::Blocked}, {QX_SPRK, QX_VACU, Move::Swap},    {QX_SPRK, QX_VOID, Move::Depends},
        {QX_STKM, QX_NONE, Move::Enter},   {QX_STKM, QX_VACU, Move::Swap},    {QX_STKM, QX_STKM2, Move::Blocked},
        {QX_FIGH, QX_PRTO, Move::Enter},   {QX_STKM2, QX_SPAWN, Move::Enter}, {QX_STKM, QX_STNE, Move::Blocked},
        {QX_EMBR, QX_NONE, Move::Swap},    {QX_EMBR, QX_VACU, Move::Blocked}, {QX_EMBR, QX_INVIS, Move::Blocked},
        {QX_EMBR, QX_EMBR, Move::Enter},   {QX_WATR, QX_EMBR, Move::Blocked}, {QX_SAND, QX_CNCT, Move::Blocked},
        {QX_SAND, QX_NBHL, Move::Swap},    {QX_SAND, QX_NWHL, Move::Blocked}, {QX_ANAR, QX_NWHL, Move::Swap},
        {QX_ANAR, QX_VENT, Move::Swap},    {QX_DEST, QX_DMND, Move::Blocked}, {QX_DEST, QX_STNE, Move::Swap},
        {QX_THDR, QX_THDR, Move::Enter},   {QX_BIZR, QX_FILT, Move::Enter},   {QX_TRON, QX_SWCH, Move::Depends},
    };
    // The mover comes first in the index, and the table is not symmetric: a neutron swaps with
    // gel, but gel is blocked by a neutron.
    for (const auto& [mover, occupant, expected] : cases)
        EXPECT_EQ(sim.moveRules[mover][occupant], expected) << mover << " into " << occupant;

    // For a neutron, absorbing outweighs passing; passing outweighs weight.
    for (const auto& [properties, expected] :
         {std::pair{PROP_NEUTPASS, Move::Enter}, std::pair{PROP_NEUTPASS | PROP_NEUTABSORB, Move::Swap}}) {
        // The table is worked out ahead from the properties, so it has to be built again after
        // they are changed.
        sim.elements[QX_STNE].Properties = TYPE_PART | properties;
        sim.BuildMoveRules();
        EXPECT_EQ(sim.moveRules[QX_NEUT][QX_STNE], expected) << properties;
    }
}

TEST_F(Motion, TheOccupantsStateAndTheWallDecideWhatTheTableLeavesOpen)
{
    struct Case {
        const char* what;
        int mover, occupant, life, ctype, tmp;
        float pressure;
        int wall, charge;
        Move expected;
    };
    // The cases sit on both sides of each limit. Crystal lets light in from life 6, not 5;
    // QX_INVIS opens beyond a pressure of 4 either way, not at 4 itself; QX_PVOD and QX_SWCH need
    // a life of PowerOn. For a void, ctype names the one type that it takes, and tmp = 1 turns
    // that into the one type that it refuses. A plain wall overrules a void but not a switch that
    // is on.
    const Case cases[] = {
        {"clear crystal", QX_PHOT, QX_LCRY, 6, 0, 0, 0, WL_NONE, 0, Move::Enter},
        {"dark crystal", QX_PHOT, QX_LCRY, 5, 0, 0, 0, WL_NONE, 0, Move::Blocked},
        {"crystal to electrons", QX_ELEC, QX_LCRY, 0, 0, 0, 0, WL_NONE, 0, Move::Enter},
        {"high pressure", QX_WATR, QX_INVIS, 0, 0, 0, 4.5f, WL_NONE, 0, Move::Enter},
        {"low pressure", QX_WATR, QX_INVIS, 0, 0, 0, -4.5f, WL_NONE, 0, Move::Enter},
        {"edge pressure", QX_WATR, QX_INVIS, 0, 0, 0, 4, WL_NONE, 0, Move::Blocked},
        {"powered void", QX_WATR, QX_PVOD, PowerOn, 0, 0, 0, WL_NONE, 0, Move::Swap},
        {"unpowered void", QX_WATR, QX_PVOD, 9, 0, 0, 0, WL_NONE, 0, Move::Blocked},
        {"void for water", QX_WATR, QX_PVOD, PowerOn, QX_WATR, 0, 0, WL_NONE, 0, Move::Swap},
        {"void for water", QX_SAND, QX_PVOD, PowerOn, QX_WATR, 0, 0, WL_NONE, 0, Move::Blocked},
        {"void but water", QX_WATR, QX_PVOD, PowerOn, QX_WATR, 1, 0, WL_NONE, 0, Move::Blocked},
        {"void but water", QX_SAND, QX_PVOD, PowerOn, QX_WATR, 1, 0, WL_NONE, 0, Move::Swap},
        {"void in a wall", QX_WATR, QX_VOID, 0, 0, 0, 0, WL_WALL, 0, Move::Blocked},
        {"switch on", QX_TRON, QX_SWCH, PowerOn, 0, 0, 0, WL_WALL, 0, Move::Enter},
        {"switch off", QX_TRON, QX_SWCH, PowerOn - 1, 0, 0, 0, WL_NONE, 0, Move::Blocked},
        {"idle e-hole", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_EHOLE, 0, Move::Enter},
        {"idle e-hole", QX_METL, QX_NONE, 0, 0, 0, 0, WL_EHOLE, 0, Move::Swap},
        {"idle e-hole", QX_WATR, QX_DMND, 0, 0, 0, 0, WL_EHOLE, 0, Move::Blocked},
        {"powered e-hole", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_EHOLE, 16, Move::Swap},
        {"idle e-wall", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_EWALL, 0, Move::Blocked},
        {"powered e-wall", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_EWALL, 16, Move::Swap},
        {"energy wall", QX_PHOT, QX_NONE, 0, 0, 0, 0, WL_ENERGY, 0, Move::Swap},
        {"energy wall", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_ENERGY, 0, Move::Blocked},
        {"gas wall", QX_WTRV, QX_NONE, 0, 0, 0, 0, WL_GAS, 0, Move::Swap},
        {"gas wall", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_GAS, 0, Move::Blocked},
        {"liquid wall", QX_WATR, QX_NONE, 0, 0, 0, 0, WL_LIQUID, 0, Move::Swap},
        {"liquid wall", QX_SAND, QX_NONE, 0, 0, 0, 0, WL_LIQUID, 0, Move::Blocked},
        {"conductor", QX_SAND, QX_NONE, 0, 0, 0, 0, WL_CONDUCTOR, 0, Move::Swap},
    };
    for (const auto& [what, mover, occupant, life, ctype, tmp, pressure, wall, charge, expected] : cases) {
        // Charge and pressure are written after the clearing and read back with no frame in
        // between, so nothing can alter them before MoveKind sees them.
        sim.ClearSim();
        sim.CreateWall(100, 100, wall);
        sim.electricityMap[25][25] = charge;
        sim.PressureAt(100, 100) = pressure;
        if (occupant) {
            Particle& still = Put(100, 100, occupant);
            still.life = life;
            still.ctype = ctype;
            still.tmp = tmp;
        }
        EXPECT_EQ(sim.MoveKind(mover, 100, 100), expected) << what << ": " << mover << " into " << occupant;
    }
    // Pixels off the field are refused, YRES being the first row below it.
    EXPECT_EQ(sim.MoveKind(QX_SAND, -1, 100), Move::Blocked);
    EXPECT_EQ(sim.MoveKind(QX_SAND, 100, YRES), Move::Blocked);
}

TEST_F(Motion, LightIsMirroredAndTakesTheMirrorsColour)
{
    HoldStill();
    Fill(50, 200, 150, 204, QX_GOO);
    // At two rows a frame the light meets row 200 in its fifth frame and then flies off upwards.
    // It stays well inside the ends of the block, so it only ever meets the flat top.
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
        // Five neighbouring bits with the band in the middle. Bands 2 and 27 are the outermost
        // that fit: bits 0 to 4 and bits 25 to 29.
        photon.ctype = 0x1F << (band - 2);
        // The speed is 1, so vx is itself the sine of the angle to the upright normal. Band 2
        // gives 0.6 / 1.9607² = 0.156 and band 27 gives 0.6 / 1.844² = 0.176.
        photon.vx = 0.6f, photon.vy = 0.8f;
        Run();
        // Snell's law, with the square of the glass's index at that band.
        const double sine = 0.6 / std::pow(1.9 - (band - 15) * 0.07 / 15, 2);
        EXPECT_NEAR(photon.vx, sine, 1e-4);
        EXPECT_NEAR(photon.vy, std::sqrt(1 - sine * sine), 1e-4);
    }

    // This light starts in the top row of the glass and heads out at 45 degrees. Bending would
    // need a sine of about 0.707 * 3.6, which is more than 1, so it is thrown back down instead.
    Particle& grazing = Put(150, 200, QX_PHOT);
    grazing.vx = 0.7f, grazing.vy = -0.7f;
    Run();
    EXPECT_FLOAT_EQ(grazing.vy, 0.7f);
}

TEST_F(Motion, WhiteLightIsSplitIntoOneColourThatGlassBendsByItsBand)
{
    HoldStill();
    Fill(50, 200, 250, 260, QX_GLAS);
    std::vector<Particle*> photons;
    for (int x = 60; x <= 200; x += 20) {
        Particle& photon = Put(x, 199, QX_PHOT);
        photon.ctype = 0x3FFFFFFF;
        photon.vx = 0.6f, photon.vy = 0.8f;
        photons.push_back(&photon);
    }
    Run();
    std::set<int> colours;
    for (const Particle* photon : photons) {
        // Five neighbouring wavelengths are kept, and bent as the one in their middle.
        const int lowest = std::countr_zero(unsigned(photon->ctype));
        // This has to come before the shift below: a ctype of 0 would give 32 here, and anything
        // above 25 would reach past the 30 bits of the spectrum.
        ASSERT_LE(lowest, 25);
        EXPECT_EQ(photon->ctype, 0x1F << lowest);
        const double sine = 0.6 / std::pow(1.9 - (lowest + 2 - 15) * 0.07 / 15, 2);
        EXPECT_NEAR(photon->vx, sine, 1e-4) << lowest;
        EXPECT_NEAR(photon->vy, std::sqrt(1 - sine * sine), 1e-4) << lowest;
        colours.insert(lowest);
    }
    // One colour for all eight photons would mean that the choice is not made for each of them.
    EXPECT_GT(colours.size(), 1u);
}

TEST_F(Motion, LightFollowsTheSlopeOfWhatItMeets)
{
    HoldStill();
    // A slope of 45 degrees, falling to the right, with the open side above.
    for (int x = 80; x <= 140; x++)
        Fill(x, x + 60, x, x + 70, QX_DMND);
    // Column 110 of the slope begins at row 170, and the frame count below holds only if the light
    // is refused there.
    ASSERT_EQ(sim.MoveKind(QX_PHOT, 110, 170), Move::Blocked);
    Particle& photon = Put(110, 160, QX_PHOT);
    photon.vx = 0, photon.vy = 2;
    // Falling straight down, it leaves along the level.
    ASSERT_EQ(RunUntil(10, [&] { return photon.vy < 1; }), 5);
    EXPECT_NEAR(photon.vx, 2, 1e-5);
    EXPECT_NEAR(photon.vy, 0, 1e-5);
    Run();
    EXPECT_EQ(photon.type, QX_PHOT);
    EXPECT_FLOAT_EQ(photon.x, 112);
}

TEST_F(Motion, AnEmptyPipeTakesInLightAndAFullOneReflectsIt)
{
    HoldStill();
    sim.elements[QX_PIPE].Update = nullptr; // so that it keeps what it holds
    Fill(80, 102, 120, 102, QX_PIPE);
    Particle& pipe = At(100, 102);
    Particle& first = Put(100, 100, QX_PHOT);
    // Every field gets a value of its own, so a mix-up on the way into the pipe would show.
    first.vx = 0, first.vy = 2, first.ctype = 0xF00, first.tmp = 7, first.life = 500, first.temp = 400;
    Run();
    EXPECT_EQ(Count(QX_PHOT), 0);
    EXPECT_EQ(pipe.tmp, QX_PHOT);
    EXPECT_EQ(pipe.tmp2, 499); // what was left of its life after this frame's countdown
    EXPECT_EQ(pipe.temp, 400);
    EXPECT_EQ(pipe.pressureHistory[0], 7);
    EXPECT_EQ(pipe.pressureHistory[1], 0xF00);

    // The pipe still holds the first photon, so the same shot at the same pixel is now reflected.
    Particle& second = Put(100, 100, QX_PHOT);
    second.vx = 0, second.vy = 2;
    Run();
    EXPECT_EQ(second.type, QX_PHOT);
    EXPECT_FLOAT_EQ(second.vx, 0);
    EXPECT_FLOAT_EQ(second.vy, -2);

    // Light that the surface takes every colour from is gone.
    Fill(140, 102, 180, 102, QX_DUST);
    Particle& dim = Put(160, 100, QX_PHOT);
    dim.vx = 0, dim.vy = 2, dim.ctype = 0x3F;
    Run();
    EXPECT_EQ(dim.type, QX_NONE);
}

TEST_F(Motion, LightOnPTypeSiliconBesideNTypeMakesASpark)
{
    HoldStill();
    Fill(80, 102, 120, 102, QX_PSCN);
    Put(100, 103, QX_NSCN);
    // The light at x = 90 is the counter-example: no n-type silicon lies beside the cell it hits,
    // so that cell must stay as it is.
    for (const int x : {90, 100}) {
        Particle& photon = Put(x, 100, QX_PHOT);
        photon.vx = 0, photon.vy = 2;
    }
    Run();
    const Particle& cell = At(100, 102);
    EXPECT_EQ(cell.type, QX_SPRK);
    EXPECT_EQ(cell.ctype, QX_PSCN);
    EXPECT_EQ(cell.life, 4);
    EXPECT_EQ(TypeAt(90, 102), QX_PSCN);
    EXPECT_EQ(Count(QX_PHOT), 0); // silicon reflects no colour
}

TEST_F(Motion, ANeutronThatFeelsNoSurfaceKeepsGoingOnce)
{
    HoldStill();
    // Without diffusion the velocity has no jitter and can be compared exactly.
    sim.elements[QX_NEUT].Diffusion = 0;
    std::vector<Particle*> neutrons;
    // Nine neutrons, each with a lone diamond pixel two ahead, which is too little to give a
    // surface to reflect from. Ten rows between them keep the pairs apart.
    for (int y = 100; y <= 180; y += 10) {
        Put(102, y, QX_DMND);
        Particle& neutron = Put(100, y, QX_NEUT);
        neutron.vx = 2, neutron.vy = 0;
        neutrons.push_back(&neutron);
    }
    ASSERT_EQ(sim.MoveKind(QX_NEUT, 102, 100), Move::Blocked);
    // One in ten is lost on the first refusal; the others are not turned, and are lost on the next.
    Run();
    int kept = 0;
    for (const Particle* neutron : neutrons)
        if (neutron->type == QX_NEUT) {
            kept++;
            EXPECT_EQ(neutron->vx, 2);
            EXPECT_EQ(neutron->x, 100);
            EXPECT_TRUE(neutron->flags & FLAG_STAGNANT);
        }
    // If all were lost at once, the checks in the loop would never have run.
    EXPECT_GT(kept, 0);
    Run();
    EXPECT_EQ(Count(QX_NEUT), 0);
}

TEST_F(Motion, AnUnknownGravityModeActsAsVertical)
{
    const auto hashAfterPouring = [](int gravityMode) {
        // Both fields are new and differ in nothing but the mode, so equal hashes mean that mode 7
        // took the same course as vertical gravity.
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
    // Different seeds must differ, or the equality above could come from a hash that misses what
    // chance changes.
    EXPECT_NE(hashAfterBurning(1), hashAfterBurning(2));
}

} // namespace
