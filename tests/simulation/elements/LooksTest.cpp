// What the graphics functions of the everyday elements make of a particle, channel by channel, starting from the flat
// element colour that the renderer hands them.

#include "simulation/ColourRamps.h"
#include "support/FieldTest.h"

namespace {

// One row of the table: a particle of the given type is put on the field, prepare sets the fields
// that matter, and expect describes the resulting look as a change to the flat one. A channel that
// expect does not touch must therefore stay flat.
struct LookCase {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits,
    // without spaces.
    const char* name;
    int type;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Fields that
    // it does not set keep the values from the particle's creation.
    void (*prepare)(Particle&);
    void (*expect)(ParticleLook&); ///< changes the flat look of the element into the expected one
};

void Glowing(ParticleLook& look, unsigned colour)
{
    // The colour must be set first, because the fire below is copied from the channels that it
    // fills in.
    look.SetColour(colour);
    look.SetFire(255, look.colR, look.colG, look.colB);
    // Assigned rather than or-ed, so the flat pixel mode is replaced. Rows that use |= expect the
    // flat mode to be kept and extended.
    look.pixelMode = PMODE_GLOW | PMODE_ADD | FIRE_ADD;
}

// Many rows sit at the ends of a range or just past them. Clay and quartz fit 16 * (tmp - 5), so 0
// gives -80 and 6 gives 16. From life 50 on, acid adds 12 * (life - 49) to red: 12 at 50, 132 at
// 60 and 312 at 75, where it stops growing. Powered clones add 10 per unit of life up to 100. A
// delay brightens by life over its delay in degrees Celsius, 5 / 10 * 100 = 50, and stays flat at
// zero degrees or below, where that division has no use.
constexpr LookCase lookCases[] = {
    {"ClayDarkest", QX_CLST, [](Particle& p) { p.tmp = 0; }, [](ParticleLook& l) { l.AddColour(-80, -80, -80); }},
    {"ClayLightest", QX_CLST, [](Particle& p) { p.tmp = 6; }, [](ParticleLook& l) { l.AddColour(16, 16, 16); }},
    {"FizzBright", QX_CBNW, [](Particle& p) { p.tmp2 = 25; }, [](ParticleLook& l) { l.AddColour(5, 10, 40); }},
    {"FizzDark", QX_CBNW, [](Particle& p) { p.tmp2 = 15; }, [](ParticleLook& l) { l.AddColour(-5, -10, -40); }},
    {"AcidSpent", QX_ACID, [](Particle& p) { p.life = 10; },
     [](ParticleLook& l) { l.AddColour(4, 1, 2), l.pixelMode |= PMODE_BLUR; }},
    {"AcidWeak", QX_ACID, [](Particle& p) { p.life = 50; },
     [](ParticleLook& l) { l.AddColour(12, 3, 6), l.pixelMode |= PMODE_BLUR; }},
    {"AcidMiddling", QX_ACID, [](Particle& p) { p.life = 60; },
     [](ParticleLook& l) { l.AddColour(132, 33, 66), l.pixelMode |= PMODE_BLUR; }},
    {"AcidFull", QX_ACID, [](Particle& p) { p.life = 75; },
     [](ParticleLook& l) { l.AddColour(312, 78, 156), l.pixelMode |= PMODE_BLUR; }},
    {"AcidOverfull", QX_ACID, [](Particle& p) { p.life = 1000; },
     [](ParticleLook& l) { l.AddColour(312, 78, 156), l.pixelMode |= PMODE_BLUR; }},
    {"LavaFresh", QX_LAVA, [](Particle& p) { p.life = 300; },
     [](ParticleLook& l) {
         // These are the upper limits of the three channels. By the sums that fit the cooling row
         // below, a life of 300 would give 824, 380 and 166.
         l.SetColour(255, 192, 128), l.SetFire(40, 255, 192, 128);
         // The blur and the fire are added to the flat mode here, in contrast to smoke, whose mode
         // is replaced.
         l.pixelMode |= FIRE_ADD | PMODE_BLUR;
     }},
    {"LavaCooling", QX_LAVA, [](Particle& p) { p.life = 10; },
     [](ParticleLook& l) {
         // The channels fit 224 + 2 * 10 = 244, 80 + 10 = 90 and 16 + 10 / 2 = 21, so red fades
         // fastest but starts from the highest base.
         l.SetColour(244, 90, 21), l.SetFire(40, 244, 90, 21);
         l.pixelMode |= FIRE_ADD | PMODE_BLUR;
     }},
    {"GelDry", QX_GEL, [](Particle& p) { p.tmp = 0; },
     [](ParticleLook& l) { l.SetColour(255, 186, 0), l.pixelMode |= PMODE_BLUR; }},
    {"GelWet", QX_GEL, [](Particle& p) { p.tmp = 60; },
     [](ParticleLook& l) { l.SetColour(144, 117, 104), l.pixelMode |= PMODE_BLUR; }},
    {"Smoke", QX_SMKE, [](Particle&) {},
     [](ParticleLook& l) { l.SetColour(55, 55, 55), l.SetFire(75, 55, 55, 55), l.pixelMode = FIRE_BLEND; }},
    {"PlasmaDying", QX_PLSM, [](Particle& p) { p.life = -3; }, [](ParticleLook& l) { Glowing(l, plasmaGradient[0]); }},
    {"Plasma", QX_PLSM, [](Particle& p) { p.life = 50; }, [](ParticleLook& l) { Glowing(l, plasmaGradient[50]); }},
    {"PlasmaFresh", QX_PLSM, [](Particle& p) { p.life = 250; },
     [](ParticleLook& l) { Glowing(l, plasmaGradient[199]); }},
    {"Soap", QX_SOAP, [](Particle&) {}, [](ParticleLook& l) { l.pixelMode |= EFFECT_LINES | PMODE_BLUR; }},
    {"Spark", QX_SPRK, [](Particle&) {},
     [](ParticleLook& l) { l.SetFire(80, 170, 200, 220), l.pixelMode |= FIRE_ADD; }},
    {"DelayHalfWay", QX_DLAY, [](Particle& p) { p.life = 5, p.temp = 283.15f; },
     [](ParticleLook& l) { l.AddColour(50, 50, 50); }},
    {"DelayWithoutDelay", QX_DLAY, [](Particle& p) { p.life = 5, p.temp = 273.15f; }, [](ParticleLook&) {}},
    {"DelayFrozen", QX_DLAY, [](Particle& p) { p.life = 5, p.temp = 0; }, [](ParticleLook&) {}},
    {"WirelessChannelThree", QX_WIFI, [](Particle& p) { p.temp = 295.15f; },
     [](ParticleLook& l) { l.SetColour(151, 231, 18), l.pixelMode |= EFFECT_DBGLINES; }},
    {"RayPassing", QX_BRAY, [](Particle& p) { p.tmp = 0, p.life = 10; },
     [](ParticleLook& l) { l.colA = 70, l.pixelMode = PMODE_BLEND | PMODE_GLOW; }},
    {"RayHeld", QX_BRAY, [](Particle& p) { p.tmp = 1, p.life = 400; },
     [](ParticleLook& l) { l.colA = 100, l.pixelMode = PMODE_BLEND | PMODE_GLOW; }},
    {"RayErasing", QX_BRAY, [](Particle& p) { p.tmp = 2, p.life = 2; },
     [](ParticleLook& l) { l.colA = 200, l.SetColour(255, 150, 50), l.pixelMode = PMODE_BLEND | PMODE_GLOW; }},
    {"RayOfAnotherKind", QX_BRAY, [](Particle& p) { p.tmp = 7, p.life = 1; },
     [](ParticleLook& l) { l.pixelMode = PMODE_BLEND | PMODE_GLOW; }},
    {"PulseRecharging", QX_EMP, [](Particle& p) { p.life = 100; }, [](ParticleLook& l) { l.SetColour(150, 150, 100); }},
    {"PulseReady", QX_EMP, [](Particle& p) { p.life = 0; }, [](ParticleLook&) {}},
    {"WireworldCopper", QX_WIRE, [](Particle& p) { p.ctype = 0; }, [](ParticleLook& l) { l.SetColour(255, 204, 0); }},
    {"WireworldHead", QX_WIRE, [](Particle& p) { p.ctype = 1; }, [](ParticleLook& l) { l.SetColour(50, 100, 255); }},
    {"WireworldTail", QX_WIRE, [](Particle& p) { p.ctype = 2; }, [](ParticleLook& l) { l.SetColour(255, 100, 50); }},
    {"WireworldUnknown", QX_WIRE, [](Particle& p) { p.ctype = 3; }, [](ParticleLook&) {}},
    {"PoweredCloneOn", QX_PCLN, [](Particle& p) { p.life = 10; }, [](ParticleLook& l) { l.AddColour(100, 100, 0); }},
    {"PoweredCloneFading", QX_PCLN, [](Particle& p) { p.life = 4; }, [](ParticleLook& l) { l.AddColour(40, 40, 0); }},
    {"BreakableCloneOn", QX_PBCN, [](Particle& p) { p.life = 12; }, [](ParticleLook& l) { l.AddColour(100, 50, 0); }},
    {"BreakableCloneFading", QX_PBCN, [](Particle& p) { p.life = 3; }, [](ParticleLook& l) { l.AddColour(30, 15, 0); }},
    {"HeatSwitchOn", QX_HSWC, [](Particle& p) { p.life = 10; }, [](ParticleLook& l) { l.AddColour(190, 0, 0); }},
    {"PumpOn", QX_PUMP, [](Particle& p) { p.life = 10; }, [](ParticleLook& l) { l.AddColour(0, 0, 190); }},
    {"GravityPumpFading", QX_GPMP, [](Particle& p) { p.life = 5; }, [](ParticleLook& l) { l.AddColour(0, 95, 95); }},
    {"PoweredVoidOn", QX_PVOD, [](Particle& p) { p.life = 10; }, [](ParticleLook& l) { l.AddColour(160, 0, 0); }},
    {"StoreEmpty", QX_STOR, [](Particle& p) { p.tmp = 0; }, [](ParticleLook& l) { l.SetColour(32, 175, 175); }},
    {"StoreHolding", QX_STOR, [](Particle& p) { p.tmp = QX_WATR; },
     [](ParticleLook& l) { l.SetColour(80, 223, 223), l.pixelMode |= PMODE_GLOW; }},
    {"TungstenCool", QX_TUNG, [](Particle& p) { p.temp = 2195; }, [](ParticleLook&) {}},
    {"TungstenGlowing", QX_TUNG, [](Particle& p) { p.temp = 3000; },
     [](ParticleLook& l) { l.SetFire(30, 287, 173, 124), l.AddColour(287, 173, 124), l.pixelMode |= FIRE_ADD; }},
    {"TungstenAtFullGlow", QX_TUNG, [](Particle& p) { p.temp = 4000; },
     [](ParticleLook& l) { l.SetFire(30, 516, 312, 224), l.AddColour(516, 312, 224), l.pixelMode |= FIRE_ADD; }},
    {"BrickBesidePoweredPipe", QX_BRCK, [](Particle& p) { p.tmp = 1; },
     [](ParticleLook& l) { l.SetColour(128, 128, 228), l.SetFire(40, 128, 128, 228), l.pixelMode |= FIRE_ADD; }},
    {"BrickPlain", QX_BRCK, [](Particle& p) { p.tmp = 2; }, [](ParticleLook&) {}},
    {"PlantScorched", QX_PLNT, [](Particle& p) { p.tmp2 = 400; }, [](ParticleLook& l) { l.SetColour(32, 122, 20); }},
    {"PlantBurnt", QX_PLNT, [](Particle& p) { p.tmp2 = 1000; }, [](ParticleLook& l) { l.SetColour(70, 70, 70); }},
    {"PlantFrozen", QX_PLNT, [](Particle& p) { p.temp = 200; }, [](ParticleLook& l) { l.SetColour(12, 190, 48); }},
    {"SpongeSoaked", QX_SPNG, [](Particle& p) { p.life = 10; }, [](ParticleLook& l) { l.SetColour(105, 50, 20); }},
    {"QuartzDark", QX_QRTZ, [](Particle& p) { p.tmp = 0; }, [](ParticleLook& l) { l.AddColour(-80, -80, -80); }},
    {"QuartzLight", QX_QRTZ, [](Particle& p) { p.tmp = 10; }, [](ParticleLook& l) { l.AddColour(80, 80, 80); }},
    {"DamageShell", QX_DMG, [](Particle&) {}, [](ParticleLook& l) { l.pixelMode |= PMODE_FLARE; }},
    {"TronCrashedBlue", QX_TRON, [](Particle& p) { p.tmp = 0x10 | 15 << 11, p.life = 4, p.tmp2 = 4; },
     [](ParticleLook& l) {
         // Life equals tmp2 here, and the colour comes out at its full 255 in both the pixel and
         // its fire.
         l.SetColour(0, 0, 255), l.SetFire(255, 0, 0, 255);
         l.pixelMode |= FIRE_ADD | PMODE_FLARE;
     }},
};

// Each row of the table runs as a test of its own, on a fresh field, so a failing look does not
// hide the others.
class Looks : public FieldTest, public testing::WithParamInterface<LookCase> {};

TEST_P(Looks, FollowTheParticlesFields)
{
    const LookCase& look = GetParam();
    // A spark needs a conductor to run in, so metal is put down first for that row.
    Particle& part = Put(100, 100, look.type == QX_SPRK ? QX_METL : look.type);
    // Turns the metal into a spark at the same pixel, so part still refers to the particle under
    // test.
    if (look.type == QX_SPRK)
        sim.CreatePart(PlaceNormally, 100, 100, QX_SPRK);
    // Comes after the creation of the spark, which would otherwise overwrite the prepared fields.
    look.prepare(part);
    // Built from the type in the row and not from part, so a particle of the wrong type shows up
    // as a difference. The colour is read from the element table, which keeps the rows free of
    // base colours.
    ParticleLook expected = ParticleLook::Flat(sim.elements[look.type].Colour);
    look.expect(expected);
    // Compares the whole look at once: colour, alpha, fire and pixel mode. Channels above 255 or
    // below 0 are compared as they are, which is why tungsten can expect 516 added to red.
    EXPECT_EQ(LookOf(part), expected);
}

// The last argument names each test after its row instead of its index, so a failure points
// straight to the look concerned.
INSTANTIATE_TEST_SUITE_P(Elements, Looks, testing::ValuesIn(lookCases),
                         [](const auto& test) { return test.param.name; });

} // namespace
