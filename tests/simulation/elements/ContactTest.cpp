// What becomes of two particles that lie side by side, when only the first acts.

#include "support/FieldTest.h"

namespace {

// One row of a reaction table. Temperature and pressure come last so that a row can leave them out
// and get 300 K and no pressure.
struct Reaction {
    int actor, partner;
    int actorAfter, partnerAfter; ///< as soon as either has changed; the same as before when they never do
    float kelvin = 300;           ///< of the actor
    float pressure = 0;
};

// Tries pairs of neighbours in isolation. No frame is run: the given step is applied to the actor
// alone, so the partner changes only through what the actor does to it.
class Contact : public FieldTest {
protected:
    // The step is a parameter so that the ordinary update and the legacy one share the same loop
    // and checks.
    template <typename Act>
    void Check(std::initializer_list<Reaction> reactions, Act act)
    {
        for (const Reaction& reaction : reactions) {
            SCOPED_TRACE(sim.elements[reaction.actor].Name + " beside " + sim.elements[reaction.partner].Name);
            sim.ClearSim();
            Particle& actor = Put(100, 100, reaction.actor);
            Particle& partner = Put(101, 100, reaction.partner);
            actor.temp = reaction.kelvin;
            sim.PressureAt(100, 100) = reaction.pressure;
            // Many reactions are left to chance, so the step is repeated until either particle
            // changes its type. For a pair that must not react, all 50000 tries pass without a
            // change, and the row names the same two types before and after.
            for (int tries = 0; tries < 50000 && actor.type == reaction.actor && partner.type == reaction.partner;
                 tries++)
                act(actor);
            // Either accepts whatever type is found. The loop ends at the first change, so one
            // side may or may not have changed in that same try. A particle that was used up reads
            // as QX_NONE.
            EXPECT_TRUE(reaction.actorAfter == Either || actor.type == reaction.actorAfter) << actor.type;
            EXPECT_TRUE(reaction.partnerAfter == Either || partner.type == reaction.partnerAfter) << partner.type;
        }
    }

    /// For an outcome that is left to chance.
    static constexpr int Either = -1;
};

// Several pairs appear twice to mark the edge of a rule. Water beside RBDM burns at 300 K but not
// at 280 K, while distilled water still does at 280 K. CBNW turns to CO2 beside glass at pressure
// -1; at 3.5 metal leaves it alone, but sand still sets it off.
TEST_F(Contact, PowdersLiquidsAndGasesReact)
{
    Check(
        {
            {QX_SNOW, QX_SALT, QX_SLTW, QX_SLTW},
            {QX_YEST, QX_DYST, QX_DYST, QX_DYST},
            {QX_BRMT, QX_BREC, QX_BRMT, QX_BREC, 500},
            {QX_CLST, QX_WATR, QX_PSTE, QX_NONE},
            {QX_CLST, QX_NITR, QX_BANG, QX_BANG},
            {QX_ANAR, QX_CFLM, QX_CFLM, QX_CFLM},
            {QX_WATR, QX_SALT, QX_SLTW, Either},
            {QX_WATR, QX_FIRE, Either, QX_NONE},
            {QX_WATR, QX_RBDM, QX_FIRE, QX_RBDM},
            {QX_WATR, QX_RBDM, QX_WATR, QX_RBDM, 280},
            {QX_DSTW, QX_RBDM, QX_FIRE, QX_RBDM, 280},
            {QX_DSTW, QX_WATR, QX_WATR, QX_WATR},
            {QX_SLTW, QX_PLNT, QX_SLTW, QX_NONE},
            {QX_SLTW, QX_SALT, QX_SLTW, QX_SLTW},
            {QX_CBNW, QX_GLAS, QX_CO2, QX_GLAS, 300, -1},
            {QX_CBNW, QX_METL, QX_CBNW, QX_METL, 300, 3.5f},
            {QX_CBNW, QX_SAND, QX_CO2, QX_SAND, 300, 3.5f},
            {QX_GLOW, QX_WATR, QX_NONE, QX_DEUT},
            {QX_ACID, QX_WOOD, QX_ACID, QX_NONE},
            {QX_ACID, QX_CLNE, QX_ACID, QX_CLNE},
            {QX_ACID, QX_DMND, QX_ACID, QX_DMND},
            {QX_ACID, QX_GUNP, QX_FIRE, QX_FIRE},
            {QX_ACID, QX_WTRV, QX_CAUS, QX_NONE},
            {QX_CAUS, QX_GUNP, QX_CAUS, QX_NONE},
            {QX_GEL, QX_WATR, QX_GEL, QX_NONE},
            {QX_GEL, QX_PSTE, QX_GEL, QX_CLST},
            {QX_GEL, QX_CBNW, QX_GEL, QX_CO2},
            {QX_WTRV, QX_LRBD, QX_FIRE, QX_LRBD},
            {QX_FOG, QX_SMKE, QX_RIME, QX_SMKE},
            {QX_FOG, QX_CLNE, QX_FOG, QX_CLNE},
            {QX_BOYL, QX_WATR, QX_BOYL, QX_FOG},
            {QX_BOYL, QX_O2, QX_WATR, QX_NONE},
            {QX_O2, QX_PLSM, QX_FIRE, QX_PLSM},
            {QX_H2, QX_LAVA, QX_FIRE, QX_LAVA},
            {QX_H2, QX_FIRE, QX_H2, QX_FIRE, 300, 46},
            {QX_H2, QX_DESL, QX_OIL, QX_WATR, 300, 9},
            {QX_CO2, QX_DSTW, QX_NONE, QX_CBNW},
            {QX_CO2, QX_FIRE, Either, QX_NONE},
        },
        [&](Particle& actor) { Update(actor); });
}

TEST_F(Contact, LegacyModeStandsInForHeat)
{
    // The limits for oil are strict: at a pressure of exactly -6 it stays oil, and at -6.01 it
    // becomes gas.
    Check(
        {
            {QX_DSTW, QX_LAVA, QX_WTRV, QX_LAVA},
            {QX_ICEI, QX_WATR, QX_ICEI, QX_ICEI},
            {QX_ICEI, QX_SLTW, QX_ICEI, QX_SLTW},
            {QX_WTRV, QX_SLTW, QX_WATR, QX_WATR},
            {QX_WTRV, QX_SNOW, QX_WATR, Either},
            {QX_WTRV, QX_DMND, QX_DSTW, QX_DMND, 400, 5},
            {QX_OIL, QX_DMND, QX_OIL, QX_DMND, 300, -6},
            {QX_OIL, QX_DMND, QX_GAS, QX_DMND, 300, -6.01f},
            {QX_GAS, QX_DMND, QX_OIL, QX_DMND, 300, 6.01f},
            {QX_DESL, QX_DMND, QX_FIRE, QX_DMND, 300, 13},
        },
        [&](Particle& actor) {
            // The legacy step is called directly, without the rest of the update. The actor lives
            // in the field's particle array, so its distance from the start of the array is its
            // index, and the coordinates have to match where Check puts it.
            Element::UpdateLegacyMode(sim, {{&sim, int(&actor - sim.parts.data()), 100, 100}, 7, 8});
        });
}

TEST_F(Contact, InLegacyModeSaltWaterBoilsMostlyIntoSteamAndSnowMostlyMelts)
{
    const struct {
        int actor, partner;
        int rarer; ///< the outcome of one case in 4 for salt water, and of one in 16 for snow
        // Over 400 trials one in 4 means about 100 and one in 16 about 25. The bounds lie some
        // three and a half standard deviations or more away (about 8.7 and 4.8), so chance alone
        // rarely fails the test.
        int low, high;
    } cases[] = {{QX_SLTW, QX_FIRE, QX_SALT, 70, 130}, {QX_SNOW, QX_WATR, QX_ICEI, 8, 45}};
    constexpr int Trials = 400;
    for (const auto& [actor, partner, rarer, low, high] : cases) {
        int count = 0;
        for (int trial = 0; trial < Trials; trial++) {
            // Both pixels are emptied, as the partner may have changed along with the actor in the
            // trial before.
            sim.DeletePartAt(100, 100);
            sim.DeletePartAt(101, 100);
            Particle& part = Put(100, 100, actor);
            Put(101, 100, partner);
            // Runs until the actor has turned into something else. What it became then decides
            // whether the trial counts as the rarer outcome.
            for (int tries = 0; tries < 50000 && part.type == actor; tries++)
                Element::UpdateLegacyMode(sim, {{&sim, int(&part - sim.parts.data()), 100, 100}, 7, 8});
            count += part.type == rarer;
        }
        EXPECT_GE(count, low) << actor;
        EXPECT_LE(count, high) << actor;
    }
}

/// A rule that cannot apply takes no draw, or every later draw of the frame would go to another rule.
TEST_F(Contact, WhatCannotReactDrawsNoRandomNumber)
{
    // The two flags are independent: legacy sets the field's mode, while legacyStep chooses which
    // function is called. The row for steam beside RBDM at 300 K runs the ordinary update with the
    // mode on.
    struct Quiet {
        int actor, partner;
        float kelvin = 300, pressure = 0;
        bool legacy = false, legacyStep = false;
        // Does nothing by default, so it can be called for every row without a test. Being a plain
        // function pointer, it takes only lambdas without captures.
        void (*prepare)(Particle&) = [](Particle&) {};
    };
    // Each row fails some condition of a rule: no suitable partner, too cold, or a counter already
    // at its limit. Some rows repeat pairs that the reaction table shows unchanged, such as BRMT
    // beside BREC at 500 K; here even the draw must be absent.
    const Quiet cases[] = {
        {QX_WATR, QX_DMND, 300, 0, true, true},
        {QX_SLTW, QX_DMND, 300, 0, true, true},
        {QX_WTRV, QX_DMND, 400, 0, true, true},
        {QX_WATR, QX_DMND},
        {QX_DSTW, QX_DMND},
        {QX_WTRV, QX_RBDM, 300, 0, true},
        {QX_WTRV, QX_RBDM, 280},
        {QX_FSEP, QX_DMND, 700, 0, false, false, [](Particle& fuse) { fuse.life = 40; }},
        {QX_GEL, QX_WATR, 300, 0, false, false, [](Particle& gel) { gel.tmp = 100; }},
        {QX_BRMT, QX_BREC, 500},
        {QX_CBNW, QX_DMND, 300, -1, false, false, [](Particle& fizz) { fizz.tmp = fizz.tmp2 = 0; }},
        {QX_TUNG, QX_DMND, 3000},
    };
    for (const Quiet& quiet : cases) {
        SCOPED_TRACE(sim.elements[quiet.actor].Name + " beside " + sim.elements[quiet.partner].Name);
        sim.ClearSim();
        sim.legacyEnable = quiet.legacy;
        Particle& actor = Put(100, 100, quiet.actor);
        Put(101, 100, quiet.partner);
        actor.temp = quiet.kelvin;
        sim.PressureAt(100, 100) = quiet.pressure;
        quiet.prepare(actor);
        // Copies the whole generator, and only after the particles are put and prepared, so that
        // numbers drawn during the setup do not count.
        const Random before = sim.rng;
        if (quiet.legacyStep)
            Element::UpdateLegacyMode(sim, {{&sim, int(&actor - sim.parts.data()), 100, 100}, 7, 8});
        else
            Update(actor);
        // Compares the state of the generator and not the outcome, so a draw that happened to
        // change nothing would still be noticed.
        EXPECT_TRUE(sim.rng == before);
    }
}

} // namespace
