/*
 * Sets flames, plasma, lava and embers beside fuels or water and checks what lights, what goes
 * out, what remains and which colours are drawn. A scene is built with Put or Fill; then either
 * one particle is updated by hand, which isolates a single reaction, or whole frames run until a
 * count reaches its goal. Some tests set sim.legacyEnable, which turns heat simulation off and
 * changes the expected outcome.
 */
#include "simulation/elements/explosives/Fire.h"
#include "simulation/ColourRamps.h"
#include "support/FieldTest.h"

namespace {

class FireTest : public FieldTest {
protected:
    /// Whether the fuel two pixels from the source catches fire within many updates.
    bool Lights(Particle& source, Particle& fuel)
    {
        // The slot index comes from pointer subtraction, so source must refer into sim.parts.
        // UpdateFire is called directly whatever type the source has. A fuel that never lights
        // costs all 2000 updates.
        for (int frame = 0; frame < 2000 && fuel.type != QX_FIRE; frame++)
            UpdateFire(sim, {{&sim, int(&source - sim.parts.data()), source.PixelX(), source.PixelY()}, air, 8});
        return fuel.type == QX_FIRE;
    }

    // Lights passes this on with each call; LightsOnlyWhatItCanReach overwrites it for each row.
    int air = 8;
};

TEST_F(FireTest, SpreadsThroughWoodButNotAcrossAGap)
{
    Fill(100, 200, 119, 229, QX_WOOD);
    Fill(220, 200, 229, 203, QX_WOOD);
    Fill(100, 230, 119, 232, QX_FIRE);
    // The far block holds 10 * 4 = 40 pixels, so a count below 60 means that fewer than 20 of the
    // near block's 600 are left. Needing more than 10 frames rules out a block that vanishes at
    // once.
    EXPECT_GT(RunUntil(400, [&] { return Count(QX_WOOD) < 40 + 20; }), 10);
    EXPECT_EQ(TypeAt(220, 200), QX_WOOD);
}

TEST_F(FireTest, AStripOfWoodBurnsToTheEndAndLeavesOnlyTheSmokeOfCooledFlames)
{
    for (const bool heat : {false, true}) {
        sim.ClearSim();
        HoldStill();
        sim.legacyEnable = !heat;
        Fill(100, 100, 159, 100, QX_WOOD);
        Put(99, 100, QX_FIRE);
        int litAtOtherHeat = 0; // without heat: wood lights at half its flammability of 20 above a flame's 695.15 K
        const int frames = RunUntil(3000, [&] {
            for (int i = 0; i <= sim.lastActiveIndex; i++) {
                const Particle& flame = sim.parts[i];
                // The starter flame at x 99 was not lit by wood, so its temperature is not
                // compared.
                litAtOtherHeat += !heat && flame.type == QX_FIRE && flame.x != 99 && flame.temp != 705.15f;
            }
            return Count(QX_WOOD) + Count(QX_FIRE) == 0;
        });
        ASSERT_GT(frames, 60) << heat;
        EXPECT_EQ(litAtOtherHeat, 0);
        // Without heat every flame stays above 625 K and simply goes out; with heat the wood and the air cool them,
        // and each one that had cooled below 625 K turns into smoke as it goes out.
        const int smoke = Count(QX_SMKE), left = sim.lastActiveIndex + 1 - Count(QX_NONE);
        // Slots up to the last active one, less the empty ones, are the particles that still
        // exist; equality means that nothing but smoke remains.
        EXPECT_EQ(left, smoke) << heat;
        EXPECT_EQ(smoke > 0, heat);
    }
}

TEST_F(FireTest, BurnsOutIntoWhatItFedOn)
{
    const struct {
        int type, tmp, ctype;
        float temp;
        int result;
    } cases[] = {
        {QX_FIRE, 3, 0, 700, QX_DSTW}, {QX_FIRE, 1, 0, 600, QX_SMKE},       {QX_FIRE, 2, 0, 700, QX_FIRE},
        {QX_PLSM, 3, 0, 700, QX_DSTW}, {QX_PLSM, 3, QX_NBLE, 700, QX_NBLE}, {QX_PLSM, 0, 0, 600, QX_PLSM},
    };
    int x = 100;
    for (const auto& c : cases) {
        Particle& flame = Put(x += 10, 100, c.type);
        // A life of 1 puts the flame at its end, so a single update decides the result.
        flame.life = 1, flame.tmp = c.tmp, flame.ctype = c.ctype, flame.temp = c.temp;
        Update(flame);
        EXPECT_EQ(flame.type, c.result) << x;
    }
}

TEST_F(FireTest, LightsOnlyWhatItCanReach)
{
    const struct {
        int source, fuel, fuelLife, air, wall;
        float pressure;
        bool lights;
    } cases[] = {
        {QX_FIRE, QX_WOOD, 0, 8, WL_NONE, 0, true},       {QX_FIRE, QX_WOOD, 0, 8, WL_NONE, -2, false},
        {QX_FIRE, QX_WOOD, 0, 0, WL_NONE, 0, false},      {QX_FIRE, QX_GUNP, 0, 0, WL_NONE, 0, true},
        {QX_FIRE, QX_GUNP, 0, 8, WL_STREAMLINE, 0, true}, {QX_FIRE, QX_GUNP, 0, 8, WL_FAN, 0, false},
        {QX_FIRE, QX_SPNG, 0, 8, WL_NONE, 0, true},       {QX_FIRE, QX_SPNG, 1, 8, WL_NONE, 0, false},
        {QX_FIRE, QX_INSL, 0, 8, WL_NONE, 0, true},       {QX_PHOT, QX_INSL, 0, 8, WL_NONE, 0, false},
        {QX_PHOT, QX_RBDM, 0, 8, WL_NONE, 0, true},       {QX_SPRK, QX_RBDM, 0, 8, WL_NONE, 0, false},
    };
    int x = 100;
    for (const auto& c : cases) {
        Particle& source = Put(x += 12, 100, QX_FIRE);
        // Overwriting the type in place skips whatever creating a photon or a spark would do, and
        // keeps the particle where Put set it.
        source.type = c.source;
        Particle& fuel = Put(x + 2, 100, c.fuel);
        fuel.life = c.fuelLife;
        air = c.air;
        // The row steps x by 12, so source and fuel share one four-pixel cell, and the wall and
        // pressure of one case stay out of the next.
        sim.wallMap[100 / CELL][x / CELL] = c.wall;
        sim.PressureAt(x, 100) = c.pressure;
        EXPECT_EQ(Lights(source, fuel), c.lights) << x;
    }
}

TEST_F(FireTest, ThermiteBecomesVeryHotLava)
{
    Particle& thermite = Put(101, 100, QX_THRM);
    Update(Put(100, 100, QX_FIRE));
    EXPECT_EQ(thermite.type, QX_LAVA);
    EXPECT_EQ(thermite.ctype, QX_THRM);
    EXPECT_EQ(thermite.temp, 3500);
}

TEST_F(FireTest, WithoutHeatWaterAndIceQuenchDirectly)
{
    sim.legacyEnable = 1;
    Particle &ice = Put(101, 100, QX_ICEI), &fire = Put(100, 100, QX_FIRE);
    Update(fire);
    EXPECT_EQ(ice.type, QX_WATR);
    EXPECT_EQ(fire.type, QX_NONE);

    Put(201, 100, QX_SLTW);
    Update(Put(200, 100, QX_LAVA));
    EXPECT_EQ(TypeAt(200, 100), QX_STNE);
    EXPECT_EQ(TypeAt(201, 100), QX_NONE);
}

TEST_F(FireTest, ACordBurnsFromEndToEnd)
{
    HoldStill();
    sim.legacyEnable = 1;
    Fill(100, 100, 139, 100, QX_IGNT);
    At(100, 100).tmp = 1;
    Run(10);
    EXPECT_NE(TypeAt(101, 100), QX_IGNT);
    // The far end must still be unlit after 10 frames, which shows that the flame travels along
    // the 40 pixels instead of lighting them together.
    EXPECT_EQ(At(139, 100).tmp, 0);
    EXPECT_GT(RunUntil(120, [&] { return Count(QX_IGNT) == 0; }), 0);
}

TEST_F(FireTest, EmbersGoOutOnMatterExceptWhereTheySettle)
{
    int x = 100;
    for (const auto& [type, step] :
         {std::pair{QX_SAND, Step::End}, {QX_GLAS, Step::Continue}, {QX_SMKE, Step::Continue}}) {
        Put(x += 10, 101, type);
        EXPECT_EQ(Update(Put(x, 100, QX_EMBR)), step) << type;
    }
}

TEST_F(FireTest, FlamesAndEmbersTakeTheirColours)
{
    Particle &fire = Put(100, 100, QX_FIRE), &cold = Put(110, 100, QX_CFLM), &ember = Put(120, 100, QX_EMBR);
    fire.life = 100;
    EXPECT_EQ(LookOf(fire), (ParticleLook{FIRE_ADD, 255, 0x60, 0x30, 0x0F, 255, 0x60, 0x30, 0x0F}));
    cold.life = 200;
    EXPECT_EQ(LookOf(cold), (ParticleLook{FIRE_ADD, 255, 64, 89, 138, 255, 64, 89, 138}));
    cold.life = 5000;
    EXPECT_EQ(LookOf(cold).colG, 193);
    EXPECT_EQ(plasmaGradient[50], 0x301040u);
    // Only blue is set in ctype, so red and green must stay 0 while blue is raised from 16 to 60.
    ember.ctype = 0x000010;
    EXPECT_EQ(LookOf(ember), (ParticleLook{PMODE_SPARK | PMODE_ADD, 200, 0, 0, 60, 0, 0, 0, 60}));
}

} // namespace
