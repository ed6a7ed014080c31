/*
 * Puts particles on a field, runs frames and checks what the simulation's own pass makes of them:
 * changes of state, exchange of heat, cellular life, growth, collapsing stacks and the script
 * hook. Where an element's own code or movement would blur the result, a test first switches it
 * off in the element records or the field's settings. References to particles are kept across
 * frames, because a particle that changes its type does so in its own slot.
 */
#include "simulation/ScriptUpdateHook.h"
#include "support/FieldTest.h"

#include <cmath>

namespace {

using StateChange = FieldTest;

TEST_F(StateChange, ThresholdsDecideWhatAParticleBecomes)
{
    struct Case {
        int type, ctype;
        float kelvin, pressure;
        int becomes, ctypeAfter;
    };
    // Pressure shifts the boiling point: at -7 it is 14 K lower, so 360 K boils water just as 374
    // K does at 0. Ice and lava keep what they came from in ctype, which sets when and into what
    // they turn back. Ice of salt water is already liquid at 260 K, and an impossible ctype such
    // as -5 gives plain water.
    const Case cases[] = {
        {QX_WATR, 0, 374, 0, QX_WTRV, 0},
        {QX_WATR, 0, 374, 1, QX_WATR, 0}, // boils 2 K later for each unit of pressure
        {QX_WATR, 0, 360, -7, QX_WTRV, 0},
        {QX_WATR, 0, 273, 0, QX_ICEI, QX_WATR},
        {QX_WTRV, 0, 380, 10, QX_DSTW, 0},
        {QX_WTRV, 0, 260, 0, QX_RIME, 0},
        {QX_ICEI, QX_WATR, 260, 0, QX_ICEI, QX_WATR},
        {QX_ICEI, QX_SLTW, 260, 0, QX_SLTW, 0},
        {QX_ICEI, -5, 280, 0, QX_WATR, 0},
        {QX_SAND, 0, 2000, 0, QX_LAVA, QX_GLAS},
        {QX_BRMT, QX_TUNG, 3000, 0, QX_BRMT, QX_TUNG},
        {QX_BRMT, QX_TUNG, 3700, 0, QX_LAVA, QX_TUNG},
        {QX_LAVA, 0, 1000, 0, QX_LAVA, 0},
        {QX_LAVA, 0, 970, 0, QX_STNE, 0},
        {QX_LAVA, QX_SAND, 1900, 0, QX_SAND, 0},
        {QX_LAVA, QX_THRM, 900, 0, QX_BMTL, 0},
        {QX_LAVA, QX_VIBR, 900, 0, QX_LAVA, QX_VIBR},
        {QX_LAVA, QX_TUNG, 2000, 0, QX_TUNG, 0},
        {QX_BMTL, 0, 295, 1.5f, QX_BMTL, 0},
        {QX_BMTL, 0, 295, 3, QX_BRMT, 0},
        {QX_PLEX, 0, 295, 3, QX_FIRE, 0},
    };
    // Only the pass's own rules are under test: nothing moves or reacts, and heat is exchanged in every frame.
    sim.gravityMode = GRAVITY_OFF;
    sim.air.airMode = AIR_NO_UPDATE;
    for (Element& element : sim.elements) {
        element.Update = nullptr;
        element.HeatConduct = 255;
    }
    for (const auto& [type, ctype, kelvin, pressure, becomes, ctypeAfter] : cases) {
        // Removes what the last case left, so that each case starts with a single particle. The
        // changed element records stay in force for all of them.
        sim.ClearArea(90, 90, 20, 20);
        Particle& part = Put(100, 100, type);
        part.ctype = ctype;
        part.temp = kelvin;
        sim.PressureAt(100, 100) = pressure;
        Run();
        EXPECT_EQ(std::pair(part.type, part.ctype), std::pair(becomes, ctypeAfter)) << type << " at " << kelvin;
    }
}

TEST_F(StateChange, HeatEvensOutButNotThroughAnInsulator)
{
    Fill(100, 100, 104, 100, QX_METL);
    sim.DeletePartAt(103, 100);
    Put(103, 100, QX_INSL);
    At(100, 100).temp = R_TEMP + 300;
    Run(30);
    // The surplus of 300 spreads over the three metal pixels left of the insulator, 100 for each.
    // The metal beyond it has to keep its temperature.
    EXPECT_NEAR(At(102, 100).temp, R_TEMP + 100, 0.01);
    EXPECT_FLOAT_EQ(At(104, 100).temp, R_TEMP);
}

TEST_F(StateChange, WarmthRisesThroughALiquidTwoPixelsAtATime)
{
    HoldStill();
    sim.elements[QX_WATR].Update = nullptr;
    sim.elements[QX_WATR].Falldown = FALL_NONE; // so that it stays where it is put
    Particle& upper = Put(100, 100, QX_WATR);
    // The pixel between the two stays empty, so this exchange does not pass through a direct
    // neighbour. The temperatures are swapped whole, not averaged to 325.
    Particle& lower = Put(100, 102, QX_WATR);
    upper.temp = 300;
    lower.temp = 350;
    Run();
    EXPECT_EQ(std::pair(upper.temp, lower.temp), std::pair(350.0f, 300.0f));
    Run(); // the warmer one is on top now
    EXPECT_EQ(std::pair(upper.temp, lower.temp), std::pair(350.0f, 300.0f));
}

TEST_F(StateChange, AGliderCrossesTheEdgeOfTheField)
{
    const std::pair<int, int> glider[] = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    for (const auto& [dx, dy] : glider)
        Put(603 + dx, 375 + dy, QX_LIFE);
    // A pixel down and to the right every four generations, and 608 is 4 again.
    Run(4 * 8);
    // The 32 generations move the glider 8 pixels each way. The live field is 604 by 376, so 603 +
    // 8 = 611 wraps to 7, and 375 + 8 = 383 wraps to 7 as well.
    EXPECT_EQ(Count(QX_LIFE), 5);
    for (const auto& [dx, dy] : glider)
        EXPECT_EQ(TypeAt(7 + dx, 7 + dy), QX_LIFE);
}

TEST_F(StateChange, ADyingCellLingersForItsExtraStates)
{
    constexpr int LivingOnTheEdge = 19; // four states
    const Particle& cell = Put(100, 100, WithVariant(QX_LIFE, LivingOnTheEdge));
    // A lone cell dies in the first frame but stays as a particle while tmp counts down through 2
    // and 1. Only the third frame removes it.
    for (const int state : {2, 1}) {
        Run();
        EXPECT_EQ(cell.tmp, state);
    }
    Run();
    EXPECT_EQ(Count(QX_LIFE), 0);
}

TEST_F(StateChange, LoveGrowsIntoItsBlock)
{
    Put(100, 100, QX_LOVE);
    Put(5, 100, QX_LOVE);
    Run();
    EXPECT_EQ(Count(QX_LOVE), 20);
    // The heart is laid out by block and not around the particle at 100: the block starts at 99,
    // which puts the tip at (103, 107).
    EXPECT_EQ(TypeAt(99 + 4, 99 + 8), QX_LOVE); // the heart's tip
}

TEST_F(StateChange, AHopelessStackCollapsesButAnEHoleHoldsLess)
{
    sim.CreateWall(200, 100, WL_EHOLE);
    for (int n = 0; n < 1500; n++) {
        Put(100, 100, QX_DMND);
        Put(200, 100, QX_DMND);
    }
    // One more than on the wall, 1501 in all. The black hole that replaces them keeps that number
    // in tmp.
    Put(100, 100, QX_DMND);
    sim.stackCheckRequested = true;
    Run();
    EXPECT_EQ(Count(QX_DMND), 1500);
    EXPECT_EQ(At(100, 100).type, QX_NBHL);
    EXPECT_EQ(At(100, 100).tmp, 1501);
}

TEST_F(StateChange, AScriptRunsAfterOrInsteadOfTheElementAndCannotLoseAParticle)
{
    struct Hook : ScriptUpdateHook {
        Step LuaElementUpdate(Simulation&, Self self) override
        {
            // Each side appends its digit to tmp, which thus records who ran and in what order:
            // first 1, then 12. When the script runs instead, 12 becomes 122.
            self->tmp = self->tmp * 10 + 2;
            // Takes effect in the second run only, once tmp is 122. The hook still returns
            // Continue, so the pass itself has to notice the impossible position and remove the
            // particle.
            self->x = self->tmp > 100 ? INFINITY : self->x;
            return Step::Continue;
        }
    } hook;
    sim.scriptHook = &hook;
    sim.elements[QX_DMND].Update = [](Simulation&, Self self) {
        self->tmp = self->tmp * 10 + 1;
        return Step::Continue;
    };
    const Particle& part = Put(100, 100, QX_DMND);

    hook.elementUpdateModes[QX_DMND] = ScriptUpdateHook::Mode::After;
    Run();
    EXPECT_EQ(part.tmp, 12);
    hook.elementUpdateModes[QX_DMND] = ScriptUpdateHook::Mode::Instead;
    Run();
    EXPECT_EQ(part.tmp, 122);
    EXPECT_EQ(part.type, QX_NONE);
    // The hook is a local object, so the field must let go of it before it is destroyed.
    sim.scriptHook = nullptr;
}

} // namespace
