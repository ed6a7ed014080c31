// What a moving particle and whatever it runs into do to each other, with no element update acting.

#include "support/FieldTest.h"

namespace {

class Encounter : public FieldTest {
protected:
    void SetUp() override
    {
        HoldStill();
        for (Element& element : sim.elements)
            element.Update = nullptr;
    }

    /// Puts the occupant at (101, 100) and then the mover at (100, 100), heading for it at a pixel a frame.
    std::pair<Particle&, Particle&> Meet(int mover, int occupant, float kelvin = 300)
    {
        sim.ClearSim();
        Particle& still = Put(101, 100, occupant);
        Particle& moving = Put(100, 100, mover);
        still.temp = moving.temp = kelvin;
        moving.vx = 1;
        moving.vy = 0;
        return {moving, still};
    }
};

TEST_F(Encounter, HolesSwallowWhatTheyTakeAndKeepItsHeat)
{
    struct Case {
        int mover, occupant;
        float kelvin; ///< of both, so that they share no heat before they meet
        float occupantAfter;
        bool swallowed = true;
    };
    const Case cases[] = {
        {QX_SAND, QX_NBHL, 400, 600},        {QX_SAND, QX_VACU, 400, 600}, {QX_ANAR, QX_NWHL, 9000, 8500.5f},
        {QX_SAND, QX_NWHL, 400, 400, false}, {QX_WATR, QX_VOID, 300, 300}, {QX_PHOT, QX_VOID, 300, 300},
        {QX_PHOT, QX_NBHL, 2000, 3000},
    };
    for (const auto& [mover, occupant, kelvin, occupantAfter, swallowed] : cases) {
        SCOPED_TRACE(sim.elements[mover].Name + " into " + sim.elements[occupant].Name);
        auto [moving, still] = Meet(mover, occupant, kelvin);
        Run();
        EXPECT_EQ(moving.type == QX_NONE, swallowed);
        EXPECT_EQ(still.type, occupant);
        EXPECT_FLOAT_EQ(still.temp, occupantAfter);
    }

    // A void set to let water by, either as its one exception or as all that it takes not.
    for (const auto& [ctype, tmp] : {std::pair{QX_SAND, 0}, std::pair{QX_WATR, 1}}) {
        auto [water, hole] = Meet(QX_WATR, QX_VOID);
        hole.ctype = ctype;
        hole.tmp = tmp;
        Run();
        EXPECT_EQ(water.type, QX_WATR) << ctype;
    }
}

TEST_F(Encounter, EnergyIsAbsorbedByWhatItFeeds)
{
    for (const auto& [life, lifeAfter] : {std::pair{10, 11}, std::pair{6000, 6000}}) {
        auto [electron, deuterium] = Meet(QX_ELEC, QX_DEUT, 500);
        deuterium.life = life;
        Run();
        EXPECT_EQ(electron.type, QX_NONE);
        EXPECT_EQ(deuterium.life, lifeAfter);
        EXPECT_EQ(deuterium.temp, 0);
    }

    auto [photon, vibranium] = Meet(QX_PHOT, QX_VIBR);
    Run();
    EXPECT_EQ(photon.type, QX_NONE);
    EXPECT_EQ(vibranium.tmp, 20);
}

TEST_F(Encounter, BlockedLightSharesItsHeatWithWhatConducts)
{
    struct Case {
        int occupant, life;
        float occupantAfter;
    };
    // The light is at 1000 K and the rest at 300 K. Coal takes the light's heat before they share it. The light
    // conducts none itself, which would share the heat before they meet.
    sim.elements[QX_PHOT].HeatConduct = 0;
    const Case cases[] = {{QX_STNE, 0, 650}, {QX_COAL, 0, 1000}, {QX_HSWC, 0, 300}, {QX_HSWC, 10, 650}};
    for (const auto& [occupant, life, occupantAfter] : cases) {
        SCOPED_TRACE(sim.elements[occupant].Name + " with life " + std::to_string(life));
        auto [photon, still] = Meet(QX_PHOT, occupant);
        photon.temp = 1000;
        still.life = life;
        Run();
        EXPECT_FLOAT_EQ(still.temp, occupantAfter);
    }

    sim.legacyEnable = 1;
    auto [photon, stone] = Meet(QX_PHOT, QX_STNE);
    photon.temp = 1000;
    Run();
    EXPECT_FLOAT_EQ(stone.temp, 300);
}

TEST_F(Encounter, FiltersSetKeepAddOrTakeAwayTheirColour)
{
    struct Case {
        float kelvin;
        int mode, before, after;
    };
    // One band further for every 40 K above 273 K, up to the 26th.
    const Case cases[] = {
        {293, 0, 0x3FFFFFFF, 0x1F}, {437, 0, 0x3FFFFFFF, 0x1F0},      {437, 1, 0x10F0, 0xF0},
        {437, 2, 0x1, 0x1F1},       {437, 3, 0x3FFFFFFF, 0x3FFFFE0F}, {437, 4, 0x1, 0x1},
        {9000, 0, 0x1, 0x3E000000}, {200, 0, 0x3FFFFFFF, 0x1F},
    };
    for (const auto& [kelvin, mode, before, after] : cases) {
        auto [photon, filter] = Meet(QX_PHOT, QX_FILT, kelvin);
        filter.tmp = mode;
        photon.ctype = before;
        Run();
        EXPECT_EQ(photon.ctype, after) << kelvin << " K, mode " << mode;
        EXPECT_EQ(photon.PixelX(), 101);
    }
}

TEST_F(Encounter, LightThatEntersSomeMatterBecomesAnotherParticle)
{
    struct Case {
        int occupant;
        float pressure;
        int becomes;
    };
    const Case cases[] = {
        {QX_INVIS, 4, QX_NEUT}, {QX_INVIS, -4, QX_NEUT}, {QX_INVIS, 4.5f, QX_PHOT},
        {QX_BIZR, 0, QX_ELEC},  {QX_BIZRS, 0, QX_ELEC},  {QX_WATR, 0, QX_PHOT},
    };
    sim.air.airMode = AIR_NO_UPDATE; // which keeps the pressure
    for (const auto& [occupant, pressure, becomes] : cases) {
        auto [photon, still] = Meet(QX_PHOT, occupant);
        photon.ctype = 0x3FFFFFFF;
        sim.PressureAt(101, 100) = pressure;
        Run();
        EXPECT_EQ(photon.type, becomes) << occupant << " at " << pressure;
        EXPECT_EQ(photon.ctype, becomes == QX_PHOT ? 0x3FFFFFFF : 0) << occupant << " at " << pressure;
        EXPECT_EQ(sim.EnergyAt(101, 100).Index(), &photon - sim.parts.data());
    }
}

TEST_F(Encounter, APortalStoresEnergyByChannelAndSide)
{
    // 295.15 K is channel 3; coming from the left is the last of the eight sides.
    auto [photon, portal] = Meet(QX_PHOT, QX_PRTI, 295.15f);
    photon.ctype = 0x1234;
    Run();
    EXPECT_EQ(portal.tmp, 3);
    EXPECT_EQ(photon.type, QX_NONE);
    const Particle& stored = sim.portalParticles[3][7][0];
    EXPECT_EQ(stored.type, QX_PHOT);
    EXPECT_EQ(stored.ctype, 0x1234);
}

TEST_F(Encounter, LightInsideBreakableMetalGoesOn)
{
    Fill(100, 100, 110, 100, QX_BMTL);
    Particle& photon = Put(100, 100, QX_PHOT);
    photon.vx = 1;
    photon.vy = 0;
    Run(6);
    EXPECT_EQ(photon.PixelX(), 106);
    EXPECT_EQ(Count(QX_BMTL), 11);
}

TEST_F(Encounter, ConcreteOnConcreteDoesNotSinkIntoWhatIsBelow)
{
    for (const bool onConcrete : {false, true}) {
        sim.ClearSim();
        Put(101, 101, QX_WATR);
        if (onConcrete)
            Put(100, 101, QX_CNCT);
        Particle& concrete = Put(100, 100, QX_CNCT);
        concrete.vx = concrete.vy = 1;
        Run();
        EXPECT_EQ(TypeAt(101, 101), onConcrete ? QX_WATR : QX_CNCT) << onConcrete;
    }
}

TEST_F(Encounter, ANeutronSendsWhatItDisplacesBackOnlyWhereThereIsRoom)
{
    // Gel lets neutrons swap with it. The neutron's own pixel may be empty, hold more gel (which makes way and takes
    // the gel's place) or hold water (which does not, and so nothing is swapped).
    for (const int under : {QX_NONE, QX_GEL, QX_WATR}) {
        SCOPED_TRACE(under);
        sim.ClearSim();
        const Particle& ahead = Put(101, 100, QX_GEL);
        const Particle* below = under ? &Put(100, 100, under) : nullptr;
        Particle& neutron = Put(100, 100, QX_NEUT);
        neutron.vx = 1;
        neutron.vy = 0;
        Run();
        EXPECT_EQ(neutron.PixelX(), 101);
        EXPECT_EQ(ahead.PixelX(), under == QX_WATR ? 101 : 100);
        if (below) {
            EXPECT_EQ(below->PixelX(), under == QX_GEL ? 101 : 100);
        }
    }
}

TEST_F(Encounter, AClonerLearnsFromTheFirstNeutronOrElectronThatItStops)
{
    struct Case {
        int mover, cloner, ctype, ctypeAfter;
    };
    const Case cases[] = {
        {QX_ELEC, QX_CLNE, 0, QX_ELEC},
        {QX_NEUT, QX_PCLN, 0, QX_NEUT},
        {QX_ELEC, QX_CLNE, QX_WATR, QX_WATR},
    };
    for (const auto& [mover, cloner, ctype, ctypeAfter] : cases) {
        auto [moving, still] = Meet(mover, cloner);
        still.ctype = ctype;
        Run();
        EXPECT_EQ(still.ctype, ctypeAfter) << mover << " into " << cloner;
    }
}

TEST_F(Encounter, AnIdleEHoleKeepsWhatItHolds)
{
    // The water heads four pixels right, into the next cell. Held back, it settles at the last pixel before that.
    for (const auto& [charge, reached] : {std::pair{0, 103}, std::pair{16, 105}}) {
        sim.ClearSim();
        sim.CreateWall(100, 100, WL_EHOLE);
        sim.electricityMap[25][25] = charge;
        Particle& water = Put(101, 101, QX_WATR);
        water.vx = 4;
        water.vy = 0;
        Run();
        EXPECT_EQ(water.PixelX(), reached) << charge;
        EXPECT_EQ(water.PixelY(), 101) << charge;
    }
}

TEST_F(Encounter, ARefusedSolidOrGasBouncesMirroredInXThenInY)
{
    sim.elements[QX_GAS].Loss = 1;
    sim.elements[QX_GAS].Diffusion = 0;
    sim.elements[QX_GAS].Advection = 0;
    sim.elements[QX_GAS].Collision = -0.5f;
    struct Case {
        std::vector<std::pair<int, int>> blocked;
        float x, y, vx, vy;
    };
    // Heading for (101, 101), it tries (99, 101) and then (101, 99), a quarter pixel into each.
    const Case cases[] = {
        {{{101, 101}}, 99.25f, 101.25f, -0.5f, 1},
        {{{101, 101}, {99, 101}}, 101.25f, 99.25f, 1, -0.5f},
        {{{101, 101}, {99, 101}, {101, 99}}, 100, 100, -0.5f, -0.5f},
    };
    for (const auto& [blocked, x, y, vx, vy] : cases) {
        sim.ClearSim();
        for (const auto& [atX, atY] : blocked)
            Put(atX, atY, QX_DMND);
        Particle& gas = Put(100, 100, QX_GAS);
        gas.vx = gas.vy = 1;
        Run();
        SCOPED_TRACE(blocked.size());
        EXPECT_FLOAT_EQ(gas.x, x);
        EXPECT_FLOAT_EQ(gas.y, y);
        EXPECT_FLOAT_EQ(gas.vx, vx);
        EXPECT_FLOAT_EQ(gas.vy, vy);
    }
}

class Reflection : public Encounter {
protected:
    /// A light at (100, 100) heading right for an upright wall of the type at x = 101.
    Particle& ShineAt(int wall, int spectrum = 0x3FFFFFFF)
    {
        sim.ClearSim();
        Fill(101, 90, 101, 110, wall);
        Particle& photon = Put(100, 100, QX_PHOT);
        photon.vx = 1;
        photon.vy = 0;
        photon.ctype = spectrum;
        return photon;
    }
};

TEST_F(Reflection, AWallTakesTheColoursThatItReflectsFromTheLight)
{
    struct Case {
        int wall, before, after;
    };
    const Case cases[] = {{QX_DMND, 0x3FFFFFFF, 0x3FFFFFFF},
                          {QX_PLEX, 0x3FFFFFFF, 0x1F00003E},
                          {QX_PLEX, 0x1, 0},
                          {QX_GOLD, 0x3FFFFFFF, 0x3C038100},
                          {QX_COAL, 0x3FFFFFFF, 0}};
    for (const auto& [wall, before, after] : cases) {
        Particle& photon = ShineAt(wall, before);
        Run();
        // Turned straight back, and lost when it has no colour left.
        EXPECT_EQ(photon.type, after ? QX_PHOT : QX_NONE) << wall << " " << before;
        EXPECT_EQ(photon.ctype, after) << wall << " " << before;
        EXPECT_FLOAT_EQ(photon.vx, -1) << wall << " " << before;
    }
}

TEST_F(Reflection, AnEmptyPipeTakesTheLightInAndAFullOneReflectsIt)
{
    Particle& first = ShineAt(QX_PIPE, 0x1234);
    first.life = 77;
    Particle& pipe = At(101, 100);
    pipe.tmp = 0x300;
    Run();
    EXPECT_EQ(first.type, QX_NONE);
    EXPECT_EQ(pipe.tmp, 0x300 | QX_PHOT);
    EXPECT_EQ(pipe.tmp2, 76); // its life, which the frame has shortened
    EXPECT_EQ(pipe.pressureHistory[1], float(0x1234));

    Particle& second = Put(100, 100, QX_PHOT);
    second.vx = 1;
    second.vy = 0;
    Run();
    EXPECT_EQ(second.type, QX_PHOT);
    EXPECT_FLOAT_EQ(second.vx, -1);
}

TEST_F(Reflection, LightOnPTypeSiliconBesideNTypeMakesASpark)
{
    ShineAt(QX_PSCN);
    Put(102, 100, QX_NSCN);
    Run();
    const Particle& cell = At(101, 100);
    EXPECT_EQ(cell.type, QX_SPRK);
    EXPECT_EQ(cell.ctype, QX_PSCN);
    EXPECT_EQ(cell.life, 4);
    EXPECT_EQ(At(101, 99).type, QX_PSCN);
}

TEST_F(Reflection, ANeutronFindingNoSurfaceGoesOnUntilItIsRefusedAgain)
{
    // One in ten neutrons is lost on being refused; the rest keep their velocity for one more try.
    int kept = 0;
    for (int tries = 0; tries < 10; tries++) {
        sim.ClearSim();
        Put(101, 100, QX_DMND);
        Particle& neutron = Put(100, 100, QX_NEUT);
        neutron.vx = 1;
        neutron.vy = 0;
        Run();
        if (!neutron.type)
            continue;
        kept++;
        EXPECT_NEAR(neutron.vx, 1, 0.05); // give or take its jitter
        EXPECT_TRUE(neutron.flags & FLAG_STAGNANT);
        Run();
        EXPECT_EQ(neutron.type, QX_NONE);
    }
    EXPECT_GT(kept, 5);
}

} // namespace
