/*
 * Checks parts that react to sparks, along with cloners and portals, on the CircuitTest fixture.
 * Pulse and PutSparked supply sparks through a conductor, where PSCN switches a part on and NSCN
 * switches it off, and Run lets the effect travel. Cloners are mostly updated directly, since what
 * they learn is kept in their own ctype and tmp. Portals hand particles over through queues in the
 * simulation, so those cases need an entrance and an exit or look into the queue itself.
 */
#include "CircuitTest.h"

namespace {

using Powered = CircuitTest;

TEST_F(Powered, SiliconSwitchesAWholeBlockOnAndOff)
{
    for (const int type : {QX_HSWC, QX_PUMP, QX_GPMP, QX_PBCN, QX_PCLN, QX_PVOD, QX_LCRY}) {
        SCOPED_TRACE(sim.elements[type].Name);
        sim.ClearSim();
        Fill(100, 100, 110, 100, type);
        // The first NSCN pulse reaches a block that is still off and must leave it so; PSCN then
        // turns it on and the second NSCN off again. The pulse enters at the left and is checked
        // at the far right, so the state has to cross the whole row.
        for (const int conductor : {QX_NSCN, QX_PSCN, QX_NSCN}) {
            Pulse(99, 100, conductor);
            Run(30);
            EXPECT_EQ(At(110, 100).life, conductor == QX_PSCN ? 10 : 0);
        }
    }
}

TEST_F(Powered, ACrystalLightsUpInItsDecoration)
{
    Particle& crystal = Put(100, 100, QX_LCRY);
    crystal.tmp2 = 6;
    EXPECT_EQ(Rgb(LookOf(crystal)), (std::array{140, 140, 140}));
    crystal.dcolour = 0xFF804020;
    // At a tmp2 of 6 the decoration shows at a quarter of its strength, 0x80 becoming 0x20; at 10
    // it shows in full.
    EXPECT_EQ(Rgb(LookOf(crystal)), (std::array{0x20, 0x10, 0x08}));
    crystal.tmp2 = 10;
    EXPECT_EQ(Rgb(LookOf(crystal)), (std::array{0x80, 0x40, 0x20}));
}

TEST_F(Powered, PumpsFollowTheirTemperatureWithinLimits)
{
    Particle& pump = Put(100, 100, QX_PUMP);
    pump.temp = 1000;
    Update(pump);
    // A temperature of 1000 still gives only 25.6, the upper limit. The cell above gets the same
    // pressure, the diagonal one none.
    EXPECT_NEAR(sim.PressureAt(100, 100), 25.6, 0.001);
    EXPECT_NEAR(sim.PressureAt(100, 96), 25.6, 0.001);
    EXPECT_EQ(sim.PressureAt(96, 96), 0);

    Particle& gravityPump = Put(200, 100, QX_GPMP);
    gravityPump.temp = 0;
    Update(gravityPump);
    // The map is indexed by row first, in cells of 4 pixels: 100 / 4 = 25 and 200 / 4 = 50. The
    // lower limit applies here.
    EXPECT_EQ(sim.gravityMass[25][50], -51.2f);
}

TEST_F(Powered, AStoreKeepsItsOwnKindUntilSparked)
{
    Particle& store = Put(100, 100, QX_STOR);
    store.ctype = QX_SAND;
    Put(98, 99, QX_DUST);
    Particle& grain = Put(102, 99, QX_SAND);
    // Unusual values, so that the grain released later can be recognised as the stored one and not
    // a fresh particle.
    grain.temp = 400;
    grain.tmp = 7;
    Run(5);
    EXPECT_EQ(Count(QX_SAND), 0);
    EXPECT_EQ(Count(QX_DUST), 1);

    Pulse(100, 98, QX_PSCN);
    ASSERT_EQ(TypeAt(100, 101), QX_SAND);
    EXPECT_EQ(At(100, 101).tmp, 7);
    EXPECT_EQ(At(100, 101).temp, 400);
    EXPECT_EQ(RunUntil(20, [&] { return Count(QX_SAND) == 0; }), 10 - 3);
}

TEST_F(Powered, APoweredCloneShinesOnAllSidesOnlyWhileOn)
{
    Particle& cloner = Put(100, 100, QX_PCLN);
    cloner.ctype = QX_PHOT;
    Run(5);
    EXPECT_EQ(Count(QX_PHOT), 0);
    // Two cells away, so that the conductor leaves all eight places around the cloner free.
    PutSparked(100, 102, QX_PSCN);
    Run();
    EXPECT_EQ(Count(QX_PHOT), 8);
    // The photon at the lower left flies outwards, away from the cloner.
    EXPECT_EQ(At(99, 101).vx, -3);
    EXPECT_EQ(At(99, 101).vy, 3);
}

using Cloners = CircuitTest;

TEST_F(Cloners, TheLastParticleTouchedIsLearnedAndLavaKeepsItsMaterial)
{
    Particle& cloner = Put(100, 100, QX_CLNE);
    Put(99, 99, QX_SAND);
    Put(101, 100, QX_LAVA).ctype = QX_METL;
    Put(101, 101, QX_PCLN);
    for (int i = 0; i < 100; i++)
        Update(cloner);
    // Eight neighbours less the sand and the PCLN leave six, the original lava included. The PCLN
    // comes last in the scan but is not learned, so the lava remains the last particle touched.
    EXPECT_EQ(Count(QX_LAVA), 6);
    EXPECT_EQ(At(99, 100).ctype, QX_METL);
}

TEST_F(Cloners, LearnWhatTouchesThemButNotEachOther)
{
    // The first three values set up the cloner and the last two are what it must hold after one
    // update. Every neighbour gets a ctype of STNE, so a learned tmp of STNE means that the lava's
    // material was taken over.
    const struct {
        int cloner, ctype, tmp, neighbour, learned, learnedTmp;
    } cases[] = {
        {QX_CLNE, 0, 0, QX_PBCN, 0, 0},
        {QX_CLNE, 0, 0, QX_CONV, QX_CONV, 0},
        {QX_CLNE, QX_LIFE, 30, QX_SAND, QX_SAND, 30}, // no such variant: nothing to clone
        {QX_CLNE, 300, 0, QX_SAND, QX_SAND, 0},
        {QX_BCLN, 0, 0, QX_LAVA, QX_LAVA, QX_STNE},
        {QX_CONV, 0, 0, QX_CONV, 0, 0},
        {QX_CONV, QX_CONV, 0, QX_WATR, QX_WATR, 0},
        {QX_CONV, 0, 0, QX_LAVA, QX_LAVA, 0}, // a converter keeps no material
        {QX_CONV, 0, 5, QX_CLNE, 0, 5},
    };
    int x = 100;
    for (const auto& c : cases) {
        Particle& cloner = Put(x += 10, 100, c.cloner);
        cloner.ctype = c.ctype, cloner.tmp = c.tmp;
        Put(x + 1, 101, c.neighbour).ctype = QX_STNE;
        Update(cloner);
        EXPECT_EQ(cloner.ctype, c.learned) << x;
        EXPECT_EQ(cloner.tmp, c.learnedTmp) << x;
    }

    // Light passing over the cloner itself counts as touching it.
    Particle& lit = Put(300, 100, QX_CLNE);
    Put(300, 100, QX_PHOT);
    Update(lit);
    EXPECT_EQ(lit.ctype, QX_PHOT);
}

TEST_F(Cloners, LightningIsClonedOnceInAboutThirtyFrames)
{
    Particle& cloner = Put(100, 100, QX_CLNE);
    cloner.ctype = QX_LIGH;
    int made = 0;
    for (int i = 0; i < 3000; i++) {
        Update(cloner);
        made += Count(QX_LIGH);
        // Emptying the eight cells around the cloner after counting keeps bolts from being counted
        // twice and leaves room for the next one; the cloner's own cell is left out.
        for (int y = 99; y <= 101; y++)
            for (const int x : {99, 101})
                sim.DeletePartAt(x, y);
        sim.DeletePartAt(100, 99), sim.DeletePartAt(100, 101);
    }
    // A ninth of the chosen pixels are the cloner's own.
    EXPECT_GT(made, 3000 / 30 * 8 / 9 - 30);
    // In integer arithmetic 3000 / 30 * 8 / 9 is 88, so between 59 and 117 bolts pass.
    EXPECT_LT(made, 3000 / 30 * 8 / 9 + 30);
}

TEST_F(Cloners, PressureBreaksTheBreakableOnes)
{
    for (const int type : {QX_BCLN, QX_PBCN}) {
        Particle& cloner = Put(100, 100, type);
        // A pressure of exactly 4 is still harmless, so the same cloner is used again for 4.01.
        // The check compares two truths: the cloner breaks within 79 to 119 if and only if the
        // pressure was above 4.
        for (const float pressure : {4.0f, 4.01f}) {
            sim.PressureAt(100, 100) = pressure;
            Update(cloner);
            const int lasted = RunUntil(130, [&] { return Count(type) == 0; });
            EXPECT_EQ(lasted >= 79 && lasted <= 119, pressure > 4) << lasted;
        }
    }
}

TEST_F(Cloners, AConverterRemakesAllButDiamondInPlace)
{
    Particle& converter = Put(100, 100, QX_CONV);
    converter.ctype = QX_LIFE;
    converter.tmp = 3;
    const Particle& ice = Put(99, 100, QX_ICEI);
    const Particle& diamond = Put(101, 100, QX_DMND);
    Update(converter);
    EXPECT_EQ(ice.type, QX_LIFE);
    // For QX_LIFE the converter's tmp names the variant, which ends up in the new particle's
    // ctype.
    EXPECT_EQ(ice.ctype, 3);
    EXPECT_EQ(diamond.type, QX_DMND);
}

using Portals = CircuitTest;

TEST_F(Portals, AParticleComesOutOnTheFarSideOfAnExitOnItsChannel)
{
    Put(100, 100, QX_PRTI);
    Put(99, 100, QX_SAND).tmp = 42;
    Particle& exit = Put(200, 100, QX_PRTO);
    // This temperature puts the exit on another channel, so the sand has to wait in the queue.
    exit.temp = 373.15f;
    Run(20);
    EXPECT_EQ(Count(QX_SAND), 0);
    EXPECT_EQ(sim.portalParticles[3][7][0].type, QX_SAND);

    // Matching the channel lets the waiting grain out.
    exit.temp = R_TEMP;
    ASSERT_GE(RunUntil(50, [&] { return Count(QX_SAND) == 1; }), 0);
    int arrivals = 0;
    // It went in from the left, so it must appear in the column to the right of the exit, in one
    // of three rows. The tmp of 42 identifies it.
    for (int y = 99; y <= 101; y++)
        arrivals += TypeAt(201, y) == QX_SAND && At(201, y).tmp == 42;
    EXPECT_EQ(arrivals, 1);
    Run(50);
    EXPECT_EQ(Count(QX_SAND), 1);
}

TEST_F(Portals, ASparkTravelsAndItsWireStays)
{
    Put(100, 100, QX_PRTI);
    const Particle& wire = PutSparked(99, 100, QX_METL);
    Put(200, 100, QX_PRTO);
    EXPECT_GT(FramesUntilSparked(Put(199, 100, QX_METL)), 0);
    EXPECT_EQ(wire.type, QX_METL);
}

TEST_F(Portals, DotsSpiralInAndOutWhileASideIsOpen)
{
    // All four dots start at radius 100 and angle 254. The entrance takes 12 off the radius and
    // the exit adds 16, while the angle wraps at 256: 254 + 3 gives 1 and 254 + 2 gives 0.
    const struct {
        int type, radius, angle;
    } cases[] = {{QX_PRTI, 88, 1}, {QX_PRTO, 116, 0}};
    for (const auto& row : cases) {
        sim.ClearSim();
        Particle& portal = Put(100, 100, row.type);
        Simulation::PackOrbits(portal.life, portal.ctype, {{100, 100, 100, 100}, {254, 254, 254, 254}});
        Update(portal);
        const Orbits orbits = Simulation::UnpackOrbits(portal.life, portal.ctype);
        EXPECT_EQ(orbits.radii[3], row.radius);
        EXPECT_EQ(orbits.angles[3], row.angle);

        Fill(99, 99, 101, 101, QX_DMND);
        Update(portal);
        EXPECT_EQ(portal.life | portal.ctype, 0);
    }
}

TEST_F(Portals, AFullQueueLeavesParticlesOutside)
{
    Particle& entrance = Put(100, 100, QX_PRTI);
    // One grain more than the queue can hold, so exactly the last one is left over.
    for (int i = 0; i <= PortalCapacity; i++) {
        Put(99, 100, QX_SAND);
        Update(entrance);
    }
    EXPECT_EQ(Count(QX_SAND), 1);
}

} // namespace
