/*
 * Drives the walking figures, two players and the fighters, and checks how they move, pick up,
 * throw, get hurt and travel through portals. A figure is a body particle plus a FigureState
 * record with its keys, limbs and equipment; a fighter finds its record through the body's tmp.
 * Tests set the control field as a key press would and then either run frames, when physics
 * matters, or call Update once, when a single reaction does. Portals and stores take the body away
 * while the record has to outlive it.
 */
#include "simulation/elements/Cargo.h"
#include "support/FieldTest.h"

namespace {

class Figures : public FieldTest {
protected:
    static constexpr int Ground = 300;

    // ClearSim removes this ground as well, so tests that call it have to lay their own.
    void SetUp() override { Fill(20, Ground, 590, Ground + 8, QX_DMND); }

    /// A figure that has landed on the ground and come to rest.
    Particle& Stand(int x, int type = QX_STKM)
    {
        // The feet hang about 12 pixels below the body, so this is a short drop that does no harm.
        Particle& body = Put(x, Ground - 14, type);
        Run(60);
        return body;
    }

    /// A player high in the air, for single steps.
    Particle& Hover(int carrying = QX_DUST)
    {
        Particle& body = Put(100, 100, QX_STKM);
        // What a figure carries, and therefore throws, is kept in the ctype of its body.
        body.ctype = carrying;
        return body;
    }
};

TEST_F(Figures, WalksBrisklyEitherWay)
{
    Particle& first = Stand(290);
    Particle& second = Stand(310, QX_STKM2);
    sim.player.control = CONTROL_LEFT;
    sim.player2.control = CONTROL_RIGHT;
    Run(80);
    // More than 80 pixels in 80 frames, so faster than one pixel a frame.
    EXPECT_LT(first.x, 290 - 80);
    EXPECT_GT(second.x, 310 + 80);
}

TEST_F(Figures, StandsStillAndJumps)
{
    Particle& body = Stand(300);
    EXPECT_NEAR(body.x, 300, 1);
    EXPECT_NEAR(body.y, Ground - 12, 3);

    sim.player.control = CONTROL_UP;
    EXPECT_GT(RunUntil(60, [&] { return body.y < Ground - 20; }), 0);
    // Neither the landing nor the jump has cost any health.
    EXPECT_EQ(body.life, 100);
}

TEST_F(Figures, GravityWallGivesJetBootsAndAnEHoleTakesThem)
{
    Particle& body = Stand(300, QX_STKM2);
    // Placed where the body is now, since a wall acts on the figure that touches it.
    sim.CreateWall(body.PixelX(), body.PixelY(), WL_GRAVITY);
    sim.player2.control = CONTROL_UP;
    EXPECT_GT(RunUntil(200, [&] { return body.y < Ground - 100; }), 0);
    EXPECT_GT(Count(QX_PLSM), 0);
    // The jets surround the figure with plasma, which must not replace what it carries.
    EXPECT_NE(sim.player2.element, QX_PLSM);

    sim.CreateWall(body.PixelX(), body.PixelY(), WL_EHOLE);
    Update(body);
    EXPECT_FALSE(sim.player2.jetBoots);
}

TEST_F(Figures, PicksUpWaterAndThrowsItTheWayItFaces)
{
    Particle& body = Hover();
    // Within reach of the head, so the same update picks the water up and then throws it.
    Put(98, 102, QX_WATR);
    sim.player.control = CONTROL_DOWN;
    // The last direction pressed decides which way the figure faces, here to the right.
    sim.player.previousControl = CONTROL_RIGHT;
    Update(body);
    EXPECT_EQ(body.ctype, QX_WATR);
    // The thrown particle appears three pixels ahead in one of two rows, so the test looks in
    // both.
    EXPECT_EQ(At(103, TypeAt(103, 99) ? 99 : 97).vx, 5);
    // The throw pushes the body back the other way, by 0.15.
    EXPECT_NEAR(body.vx, -0.005 * 30, 0.01);
}

TEST_F(Figures, LightningNeedsTimeToRecharge)
{
    Particle& body = Hover(QX_LIGH);
    sim.player.control = CONTROL_DOWN;
    sim.player.previousControl = CONTROL_LEFT;
    for (int step = 1; step < 60; step++) {
        Update(body);
        // Whole-number division: no bolt up to step 29, then exactly one from step 30 to 59.
        ASSERT_EQ(Count(QX_LIGH), step / 30);
    }
    // 180 is the angle that points left, the way the figure faces.
    EXPECT_EQ(At(97, TypeAt(97, 99) ? 99 : 97).tmp, 180);
}

TEST_F(Figures, PressureBurstsItIntoARingUnlessItCarriesAir)
{
    Particle& body = Hover(QX_AIR);
    sim.PressureAt(100, 100) = 5;
    Update(body);
    ASSERT_EQ(body.type, QX_STKM);

    // The same pressure is fatal once it carries something other than air.
    body.ctype = QX_SAND;
    Update(body);
    EXPECT_FALSE(sim.player.present);
    // The ring is the edge of a 5 x 5 square, 25 - 9 = 16 pixels, filled with what the figure
    // carried.
    EXPECT_EQ(Count(QX_SAND), 16);
    for (const auto& [x, y] : {std::pair(98, 98), {102, 98}, {98, 102}, {102, 102}})
        EXPECT_EQ(TypeAt(x, y), QX_SAND);
}

TEST_F(Figures, PlantsHealAndNeutronsHurt)
{
    Particle& body = Hover();
    const struct {
        // A plant gives 5, but not beyond 100. Up to 100 a neutron takes half of what is missing
        // to 102, so 50 loses 26 and 100 loses 1. Above that a tenth goes: 205 becomes 184.
        int type, before, after;
    } cases[] = {{QX_PLNT, 50, 55}, {QX_PLNT, 98, 100}, {QX_NEUT, 100, 99}, {QX_NEUT, 50, 24}, {QX_NEUT, 205, 184}};
    for (const auto& [type, before, after] : cases) {
        body.life = before;
        Put(102, 98, type);
        Update(body);
        EXPECT_EQ(body.life, after);
        // The particle is used up, which also clears the pixel for the next row.
        EXPECT_EQ(Count(type), 0);
    }
}

TEST_F(Figures, DiesOnDangerousGround)
{
    const struct {
        int type;
        float kelvin;
        // Diamond kills when it is too warm or too cold, while insulation at the same 330 K does
        // not. The last two kill at an ordinary temperature.
        bool dies;
    } grounds[] = {{QX_DMND, 300, false}, {QX_DMND, 330, true}, {QX_DMND, 240, true},
                   {QX_INSL, 330, false}, {QX_VOID, 300, true}, {QX_NBHL, 300, true}};
    for (const auto& [type, kelvin, dies] : grounds) {
        sim.ClearSim();
        for (int y = 115; y < 120; y++)
            for (int x = 40; x < 160; x++)
                Put(x, y, type).temp = kelvin;
        Hover();
        // The figure starts in the air and has to fall onto the strip first, which the 200 frames
        // allow for.
        EXPECT_EQ(RunUntil(200, [&] { return !sim.player.present; }) > 0, dies) << type << ' ' << kelvin;
    }
}

TEST_F(Figures, AFootPowersADetector)
{
    // A new figure's foot is 3 pixels to the left of its body and 12 below it.
    sim.CreateWall(97, 112, WL_DETECTOR);
    Update(Hover());
    EXPECT_GT(sim.electricityMap[112 / CELL][97 / CELL], 0);
}

TEST_F(Figures, KeepsItsRecordWhileInAPortal)
{
    Put(102, 100, QX_PRTI).temp = 500;
    Particle& body = Put(100, 100, QX_FIGH);
    Update(body);
    EXPECT_EQ(body.type, QX_NONE);
    // The body at 100 waits on the channel that the portal's 500 K selects, with its health
    // intact.
    EXPECT_EQ(sim.portalParticles[5][1][0].life, 100);
    // The record stays taken while the body is away, so no new fighter can be given it.
    EXPECT_TRUE(sim.fighters[0].present);
    EXPECT_EQ(sim.fighterCount, 1);
}

TEST_F(Figures, ComesOutOfAPortalWithItsHealthAndItsOwnRecord)
{
    for (const int type : {QX_STKM, QX_STKM2, QX_FIGH}) {
        sim.ClearSim();
        // Created first, so it takes fighter record 0 and a travelling fighter gets another.
        const Particle& other = Put(400, 100, QX_FIGH);
        Put(102, 100, QX_PRTI);
        Particle& body = Put(100, 100, type);
        body.life = 77;
        // The record has to be looked up before the body enters the portal, as a fighter's is
        // found through its body.
        const FigureState& figure = type == QX_FIGH ? sim.FighterOf(body) : type == QX_STKM ? sim.player : sim.player2;
        Update(body);
        ASSERT_EQ(body.type, QX_NONE);
        sim.KillPart(int(&other - sim.parts.data())); // frees a record that would be handed out first

        Particle& exit = Put(200, 100, QX_PRTO);
        // The portal doesn't always let something out at once, so it gets twenty tries.
        for (int frame = 0; frame < 20; frame++)
            Update(exit);
        const auto arrival = std::ranges::find(sim.parts, type, &Particle::type);
        ASSERT_NE(arrival, sim.parts.end());
        EXPECT_EQ(arrival->life, 77);
        EXPECT_TRUE(figure.present);
        // Record 0 was free on arrival. If it is still free, the traveller came back to its own.
        EXPECT_FALSE(sim.fighters[0].present);
        EXPECT_EQ(sim.fighterCount, type == QX_FIGH);
        // The limbs have moved to the exit too, rather than being left at the entrance 100 pixels
        // away.
        EXPECT_NEAR(figure.limbs[FirstFoot].x, 200, 5);
    }
}

TEST_F(Figures, AFighterLetOutOfAStoreSharesItsRecordWithNoOther)
{
    Put(100, 100, QX_STOR);
    Put(102, 100, QX_FIGH);
    ASSERT_GT(RunUntil(5, [&] { return At(100, 100).tmp == QX_FIGH; }), 0);
    // Created while the first fighter is in the store. If storing had freed its record, both would
    // now share it.
    Put(400, 100, QX_FIGH);
    ReleaseStored({&sim, sim.pmap[100][100].Index(), 100, 100});

    std::vector<int> records;
    for (const Particle& part : sim.parts)
        if (part.type == QX_FIGH)
            records.push_back(part.tmp);
    EXPECT_EQ(records, (std::vector{0, 1}));
}

TEST_F(Figures, FallsOutOfTheFieldFeetFirst)
{
    // The ground begins at x = 20, so nothing stops the fall here.
    Put(10, YRES - 20, QX_STKM);
    EXPECT_GT(RunUntil(500, [&] { return !sim.player.present; }), 0);
}

TEST_F(Figures, AFighterWaitsAndThenHuntsTheNearerPlayer)
{
    Particle& fighter = Stand(300, QX_FIGH);
    EXPECT_NEAR(fighter.x, 300, 5);
    // With no player about, tmp2 stays 0 and the fighter keeps its place.
    EXPECT_EQ(fighter.tmp2, 0);

    // 200 pixels to the left, against 100 to the other player on the right.
    Put(100, Ground - 14, QX_STKM);
    Put(400, Ground - 14, QX_STKM2);
    EXPECT_GT(RunUntil(1000, [&] { return fighter.x > 370; }), 0);
    EXPECT_EQ(fighter.tmp2, 1);
}

TEST_F(Figures, AFighterTurnsAtPitsAndJumpsOverWhatIsAhead)
{
    struct Box {
        int x1, y1, x2, y2;
    };
    const struct {
        bool leftwards, jetBoots;
        int rise; ///< of the target above the fighter
        std::vector<Box> ground;
        // The keys the fighter is expected to choose in one update.
        unsigned char control;
    } cases[] = {
        // In the air the pit ahead is open 6 and 3 pixels down, and so is the pixel ahead of the front foot.
        {true, false, 0, {}, CONTROL_RIGHT | CONTROL_UP},
        {false, false, 0, {}, CONTROL_LEFT | CONTROL_UP},
        {true, false, 0, {{270, 114, 330, 125}}, CONTROL_LEFT},
        {false, false, 0, {{270, 114, 330, 125}}, CONTROL_RIGHT},
        // A ledge 3 pixels down is no pit; the open pixel under the front foot still makes it jump.
        {true, false, 0, {{270, 115, 296, 116}}, CONTROL_LEFT | CONTROL_UP},
        // Something just ahead of either foot is jumped over.
        {true, false, 0, {{270, 114, 330, 125}, {292, 100, 294, 113}}, CONTROL_LEFT | CONTROL_UP},
        {false, false, 0, {{270, 114, 330, 125}, {306, 100, 308, 113}}, CONTROL_RIGHT | CONTROL_UP},
        // Jet boots fly straight, upwards only when the target is higher.
        {true, true, 0, {}, CONTROL_LEFT},
        {false, true, 10, {}, CONTROL_RIGHT | CONTROL_UP},
    };
    for (const auto& [leftwards, jetBoots, rise, ground, control] : cases) {
        sim.ClearSim();
        for (const auto& [x1, y1, x2, y2] : ground)
            Fill(x1, y1, x2, y2, QX_DMND);
        // The players are found by the last position of their first knee. At equal distance the first one wins.
        Put(200, 50, QX_STKM);
        Put(400, 50, QX_STKM2);
        const auto aim = [](FigureState& player, float x) { player.limbs[FirstKnee].previousX = x; };
        aim(sim.player, 250);
        // The first player is 50 pixels to the left. At 350 the second is just as far away and
        // loses the tie; at 340 it is nearer and draws the fighter to the right.
        aim(sim.player2, leftwards ? 350 : 340);
        for (FigureState* player : {&sim.player, &sim.player2})
            player->limbs[FirstKnee].previousY = float(100 - rise);

        Particle& fighter = Put(300, 100, QX_FIGH);
        FigureState& state = sim.FighterOf(fighter);
        state.jetBoots = jetBoots;
        // The current and the previous position are equal, so the foot starts without any motion
        // and the checks for pits look from known pixels.
        state.limbs[FirstFoot] = {297, 112, 297, 112, 0, 0};
        state.limbs[SecondFoot] = {303, 112, 303, 112, 0, 0};
        Update(fighter);
        EXPECT_EQ(state.previousControl, control) << leftwards << ' ' << jetBoots << ' ' << ground.size();
    }
}

TEST_F(Figures, AFighterFiresOnlyWhatHurts)
{
    Hover();
    Particle& fighter = Put(115, 100, QX_FIGH);
    FigureState& state = sim.FighterOf(fighter);
    for (const auto& [type, fires] :
         {std::pair<int, bool>(QX_DUST, false), {QX_AIR, false}, {QX_ACID, true}, {QX_LAVA, true}}) {
        // Cleared for each row, so that a shot from the row before can't count for this one.
        state.control = 0;
        // The record and the body both hold the carried type, so both are set.
        state.element = fighter.ctype = type;
        Update(fighter);
        EXPECT_EQ(state.control == CONTROL_DOWN, fires) << type;
    }
}

} // namespace
