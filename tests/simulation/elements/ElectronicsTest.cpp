/*
 * Builds small circuits pixel by pixel and checks when, and whether, a spark gets from one part to
 * another. Most tests place a source, let whole frames pass and compare the number of frames until
 * a receiver turns into QX_SPRK with an exact figure, where -1 means that no spark came. Others
 * call Update on a single particle, so that no other particle's update can affect the result. The
 * references returned by Put and PutSparked follow one particle through its changes of type, from
 * conductor to spark and back. Timings depend on the layout, as a spark reaches two pixels in each
 * direction.
 */
#include "CircuitTest.h"

namespace {

using Electronics = CircuitTest;

TEST_F(Electronics, APulseRunsAlongAWireAtTwoPixelsAFrameAndNeverBack)
{
    Fill(101, 100, 140, 100, QX_METL);
    PutSparked(100, 100, QX_METL);
    // The far end lies 40 pixels from the source, and at two pixels a frame that takes 20 frames.
    EXPECT_EQ(FramesUntilSparked(At(140, 100)), 20);
    // A spark lasts four frames and two pixels join in each, so 4 x 2 = 8 are alight. A pulse that
    // also ran backwards would light more.
    EXPECT_EQ(Count(QX_SPRK), 8);
    Run(4);
    // All 41 pixels, the source included, are metal again, so the pulse has left the wire.
    EXPECT_EQ(Count(QX_METL), 41);
    EXPECT_GT(At(120, 100).temp, 300);
}

TEST_F(Electronics, WhichConductorPassesToWhich)
{
    // Equals what FramesUntilSparked returns when no spark arrives, so a refusal can stand in the
    // same column as a delay.
    constexpr int Never = -1;
    const struct {
        int sender, receiver, frames;
        // Rows that give no temperature run at R_TEMP. The warm and cold rows show which
        // conductors change their answer with heat.
        float kelvin = R_TEMP;
    } cases[] = {
        {QX_PSCN, QX_NSCN, 1},          {QX_NSCN, QX_PSCN, Never},  {QX_METL, QX_INWR, Never},
        {QX_INWR, QX_METL, Never},      {QX_INWR, QX_INWR, 1},      {QX_INWR, QX_PSCN, 1},
        {QX_NSCN, QX_INWR, 1},          {QX_PSCN, QX_INST, 1},      {QX_METL, QX_INST, Never},
        {QX_INST, QX_INST, Never},      {QX_INST, QX_NSCN, 1},      {QX_INST, QX_PSCN, Never},
        {QX_PSCN, QX_NTCT, Never},      {QX_PSCN, QX_NTCT, 1, 400}, {QX_PSCN, QX_PTCT, 1},
        {QX_PSCN, QX_PTCT, Never, 400}, {QX_NSCN, QX_NTCT, 1},      {QX_NTCT, QX_PSCN, 1},
        {QX_NTCT, QX_NSCN, Never},      {QX_NTCT, QX_NSCN, 1, 400}, {QX_PTCT, QX_NSCN, Never, 400},
        {QX_METL, QX_PTCT, Never},      {QX_PTCT, QX_METL, Never},  {QX_SWCH, QX_METL, 1},
        {QX_SWCH, QX_NSCN, Never},      {QX_ETRD, QX_METL, 1},      {QX_ETRD, QX_IRON, Never},
        {QX_METL, QX_QRTZ, Never},      {QX_METL, QX_QRTZ, 1, 100}, {QX_IRON, QX_QRTZ, Never, 100},
        {QX_METL, QX_WATR, 2},          {QX_METL, QX_WOOD, Never},
    };
    for (const auto& row : cases) {
        sim.ClearSim();
        PutSparked(100, 100, row.sender).temp = row.kelvin;
        // The pixel between the two stays empty, so each row also shows that a spark jumps a gap
        // of one pixel.
        Particle& receiver = Put(102, 100, row.receiver);
        receiver.temp = row.kelvin;
        // Four frames are enough for the slowest pair in the table, metal to water, which takes
        // two.
        EXPECT_EQ(FramesUntilSparked(receiver, 4), row.frames)
            << sim.elements[row.sender].Name << " to " << sim.elements[row.receiver].Name << " at " << row.kelvin;
    }
}

TEST_F(Electronics, SparksAndBatteriesMissCornersAndWhatIsInsulatedButSensorsReachCorners)
{
    // Each source meets the same four neighbours: one on the corner of its 5 x 5 block, one just
    // beside that corner, and one behind insulation.
    for (const int source : {QX_SPRK, QX_BTRY, QX_PSNS}) {
        sim.ClearSim();
        (source == QX_SPRK ? PutSparked(100, 100, QX_METL) : Put(100, 100, source)).temp = 200;
        Put(102, 102, QX_METL);
        Put(102, 99, QX_METL);
        // Lies exactly halfway to the metal at 98, which must stay dark for all three sources.
        Put(99, 100, QX_INSL);
        Put(98, 100, QX_METL);
        // A single frame, so that a spark can't reach the corner metal by way of another pixel.
        Run();
        EXPECT_EQ(TypeAt(102, 102), source == QX_PSNS ? QX_SPRK : QX_METL);
        EXPECT_EQ(TypeAt(102, 99), QX_SPRK);
        EXPECT_EQ(TypeAt(98, 100), QX_METL);
    }
}

TEST_F(Electronics, ASparkLeavesItsConductorResting)
{
    // The spark keeps the type to return to in ctype, and the life it is left with afterwards is
    // its rest before it can conduct again. Zero, a type that doesn't conduct and a negative
    // number all fall back to metal.
    const struct {
        int ctype, type, rest;
    } cases[] = {{QX_WATR, QX_WATR, 64}, {QX_SLTW, QX_SLTW, 54}, {QX_SWCH, QX_SWCH, 14},
                 {0, QX_METL, 4},        {QX_BRAN, QX_METL, 4},  {-7, QX_METL, 4}};
    for (const auto& row : cases) {
        sim.ClearSim();
        Particle& spark = PutSparked(100, 100, QX_METL);
        spark.ctype = row.ctype;
        Run(4);
        EXPECT_EQ(spark.type, row.type);
        EXPECT_EQ(spark.life, row.rest);
    }
}

TEST_F(Electronics, ABatteryPulsesEveryEightFrames)
{
    Put(100, 100, QX_BTRY);
    const Particle& wire = Put(101, 100, QX_METL);
    // The battery sparks the wire in frame 1. By frame 5 that spark has gone out, and the next
    // comes four frames later, in frame 9, which is eight after the first.
    Run(5);
    ASSERT_EQ(wire.type, QX_METL);
    EXPECT_EQ(FramesUntilSparked(wire), 4);
}

TEST_F(Electronics, ABatteryFeedsAWireAPulseEveryEightFrames)
{
    Put(100, 100, QX_BTRY);
    Fill(101, 100, 120, 100, QX_METL);
    const Particle& end = Put(121, 100, QX_METL);
    std::vector<int> arrivals;
    // After frame n the pulse has reached x = 100 + 2n, so the end at 121 lights in frame 11.
    // Three more periods of eight end in frame 35, the last one run.
    for (int frame = 1; frame <= 35; frame++) {
        const bool wasSparked = end.type == QX_SPRK;
        Run();
        // A spark stays for several frames, so only the change from metal to spark counts as an
        // arrival.
        if (end.type == QX_SPRK && !wasSparked)
            arrivals.push_back(frame);
    }
    // The battery sparks the two nearest pixels at once, and the pulse gains two more each frame.
    EXPECT_EQ(arrivals, (std::vector{11, 19, 27, 35}));
}

TEST_F(Electronics, ABatteryLeavesWaterSemiconductorsAndInsulatedWireAloneAndWarmsNothing)
{
    Particle& battery = Put(100, 100, QX_BTRY);
    const struct {
        int dx, dy, type;
    } refused[] = {{1, 0, QX_WATR},  {-1, 0, QX_SLTW}, {0, 1, QX_NTCT},
                   {0, -1, QX_PTCT}, {1, 1, QX_INWR},  {-1, -1, QX_INST}};
    for (const auto& row : refused)
        Put(100 + row.dx, 100 + row.dy, row.type);
    // These two lie farther out than the refused pixels, which shows that the ring neither takes
    // the spark nor screens what is behind it.
    const Particle& metal = Put(102, 101, QX_METL);
    const Particle& silicon = Put(98, 99, QX_PSCN);
    // Only the battery is updated. No spark has run yet, so an unchanged temperature below means
    // that the battery itself adds no heat.
    Update(battery);
    for (const auto& row : refused)
        EXPECT_EQ(TypeAt(100 + row.dx, 100 + row.dy), row.type) << sim.elements[row.type].Name;
    for (const Particle* sparked : {&metal, &silicon}) {
        EXPECT_EQ(sparked->type, QX_SPRK);
        EXPECT_EQ(sparked->life, 4);
        EXPECT_EQ(sparked->temp, R_TEMP);
    }
}

TEST_F(Electronics, MetalOpensASemiconductorGateUntilItCools)
{
    Put(102, 100, QX_NTCT);
    const Particle& output = Put(104, 100, QX_NSCN);
    // The output is four pixels from the source, too far for a direct spark, so it lights only
    // through the gate at 102. The source is deleted afterwards to leave its pixel free for the
    // next call.
    const auto conducts = [&] {
        PutSparked(100, 100, QX_PSCN);
        const bool sparked = FramesUntilSparked(output, 6) >= 0;
        sim.DeletePartAt(100, 100);
        return sparked;
    };
    EXPECT_FALSE(conducts());
    // Two pixels across and one down from the gate, this metal is within reach of it but not of
    // the output.
    Pulse(100, 101, QX_METL);
    EXPECT_TRUE(conducts());
    // The gate stays open for a while after the metal's spark, and fifty quiet frames are enough
    // to close it.
    Run(50);
    EXPECT_FALSE(conducts());
}

TEST_F(Electronics, ASwitchConductsOnlyBetweenPscnAndNscn)
{
    Fill(101, 100, 108, 100, QX_SWCH);
    const Particle& output = Put(109, 100, QX_METL);
    const auto conducts = [&] {
        // Waiting first lets old sparks and rest periods run out, and gives a change of state time
        // to spread along the row.
        Run(30);
        Pulse(100, 100, QX_METL);
        return FramesUntilSparked(output, 10) >= 0;
    };
    EXPECT_FALSE(conducts());
    // Silicon here reaches only the switches from 102 to 106. The output at 109 needs 107 or 108
    // as well, so the switches have to pass the state on to each other.
    Pulse(104, 102, QX_PSCN);
    EXPECT_TRUE(conducts());
    // A second pulse gets through too: carrying a spark doesn't turn the switches off.
    EXPECT_TRUE(conducts());
    // The colour is read once the sparks are gone, so it belongs to a resting switch that is on.
    Run(30);
    EXPECT_EQ(Rgb(LookOf(At(101, 100))), (std::array{17, 217, 24}));
    Pulse(104, 102, QX_NSCN);
    EXPECT_FALSE(conducts());
}

TEST_F(Electronics, SiliconSparksWorkSwitchesInTheCornersAndNscnStopsASwitchThatCarries)
{
    Particle& carrying = PutSparked(102, 100, QX_SWCH);
    Particle& cornerSwitch = Put(98, 98, QX_SWCH);
    // Five is neither of the values expected below, so a 9 or a 10 can only have been set by the
    // silicon spark.
    cornerSwitch.life = 5;
    const Particle& cornerMetal = Put(104, 102, QX_METL);
    PutSparked(100, 100, QX_NSCN);
    Run();
    EXPECT_EQ(cornerMetal.type, QX_SPRK); // a spark on a switch reaches the corners of its block
    // In the same frame the switch passes its spark on and is then stopped. A life of 9 marks it
    // as off, where 10 would mean on.
    EXPECT_EQ(carrying.type, QX_SWCH);
    EXPECT_EQ(carrying.ctype, 0);
    EXPECT_EQ(carrying.life, 9);
    EXPECT_EQ(cornerSwitch.ctype, 0);
    EXPECT_EQ(cornerSwitch.life, 9);

    // The old silicon has to go first, or its spark could still turn the switch off.
    sim.DeletePartAt(100, 100);
    cornerSwitch.life = 5;
    PutSparked(100, 100, QX_PSCN);
    Run();
    EXPECT_EQ(cornerSwitch.life, 10);
}

TEST_F(Electronics, APoweredPipeHearsASiliconSparkOnlyInItsFirstFrameAndNotThroughInsulation)
{
    // This is the sign bit of the int field tmp, hence the conversion to unsigned before the test.
    constexpr unsigned StartMark = 0x80000000;
    const struct {
        int life;
        bool insulated, marked;
    } cases[] = {{4, false, false}, {3, false, true}, {2, false, false}, {3, true, false}};
    for (const auto& row : cases) {
        sim.ClearSim();
        Particle& spark = PutSparked(100, 100, QX_PSCN);
        // Update alone doesn't run the life down, so each row sets the value that the spark's own
        // code gets to see. Only 3 counts as the first frame.
        spark.life = row.life;
        if (row.insulated)
            Put(101, 100, QX_INSL);
        const Particle& pipe = Put(102, 100, QX_PPIP);
        Update(spark);
        EXPECT_EQ((unsigned(pipe.tmp) & StartMark) != 0, row.marked) << row.life << (row.insulated ? " insulated" : "");
    }
}

TEST_F(Electronics, CrossingErasingRaysToggleASwitch)
{
    Particle& toggle = Put(100, 100, QX_SWCH);
    Put(100, 101, QX_BRAY).tmp = 2;
    Update(toggle);
    // One ray isn't enough; the switch reacts once there is a ray both above or below it and
    // beside it.
    EXPECT_EQ(toggle.life, 0);
    Put(99, 100, QX_BRAY).tmp = 2;
    Update(toggle);
    EXPECT_EQ(toggle.life, 14);
    // From 10, which means on, the same two rays turn the switch off. From 0 they turned it on.
    toggle.life = 10;
    Update(toggle);
    EXPECT_EQ(toggle.life, 9);
}

TEST_F(Electronics, ADelayCountsItsDegreesWhateverTheSlotOrder)
{
    for (const int degrees : {1, 10, 37}) {
        for (const bool backwards : {false, true}) {
            sim.ClearSim();
            // Swaps which of the two delays is created first, while their places stay the same.
            for (const int offset : {0, 2})
                Put(backwards ? 104 - offset : 102 + offset, 100, QX_DLAY).temp = 273.15f + float(degrees);
            // Lies on the corner of the source's block, which sparks miss, so only the delay at
            // 102 can light it.
            const Particle& near = Put(102, 102, QX_NSCN);
            const Particle& far = Put(106, 100, QX_NSCN);
            PutSparked(100, 100, QX_PSCN);
            // One frame to enter the delay and one for each degree Celsius: 10 degrees give 11
            // frames.
            EXPECT_EQ(FramesUntilSparked(near), 1 + degrees);
            // Both delays finish in the same frame, so a chain counts its degrees once and not
            // once per pixel.
            EXPECT_EQ(far.type, QX_SPRK) << degrees << (backwards ? " backwards" : "");
        }
    }
}

TEST_F(Electronics, AnElectrodeArcsToTheNearestWhichFeedsItsWire)
{
    // 30 pixels from the source, against 40 for the other electrode.
    const Particle& near = Put(130, 100, QX_ETRD);
    const Particle& wire = Put(132, 100, QX_METL);
    const Particle& far = Put(100, 140, QX_ETRD);
    PutSparked(100, 100, QX_ETRD);
    EXPECT_EQ(FramesUntilSparked(near), 3);
    EXPECT_GT(Count(QX_PLSM), 20);
    // Removes the arc, so that what happens next comes from the struck electrode and not from the
    // plasma.
    sim.ClearArea(101, 90, 28, 20);
    EXPECT_EQ(FramesUntilSparked(wire), 4);
    EXPECT_EQ(near.type, QX_ETRD);
    EXPECT_EQ(far.type, QX_ETRD);
}

TEST_F(Electronics, OnlyALargeEnoughCoilThrowsLightning)
{
    Particle& coil = PutSparked(100, 100, QX_TESC);
    for (const int size : {4, 5}) {
        coil.tmp = size;
        // Many updates show that size 4 doesn't throw at all, rather than seldom. Only the coil is
        // updated, so the bolts stay where they appear and can be counted.
        for (int i = 0; i < 200; i++)
            Update(coil);
        EXPECT_EQ(Count(QX_LIGH), size == 4 ? 0 : 8);
    }
    EXPECT_EQ(At(102, 100).tmp, 0);
    EXPECT_NEAR(At(100, 98).tmp, 180, 1);
}

TEST_F(Electronics, WirelessIsHeardOnItsChannelInTheNextFrameOnly)
{
    Put(100, 100, QX_WIFI);
    Put(200, 100, QX_WIFI);
    // The temperature selects the channel, so this one is out of tune with the two at R_TEMP.
    Put(300, 100, QX_WIFI).temp = 400;
    const Particle& tuned = Put(201, 100, QX_NSCN);
    const Particle& detuned = Put(301, 100, QX_NSCN);
    PutSparked(101, 100, QX_METL);
    // The first frame carries the spark into the sender, and the receiver acts on it in the
    // second.
    EXPECT_EQ(FramesUntilSparked(tuned), 2);
    EXPECT_EQ(detuned.type, QX_NSCN);
    // Lets the receiver's spark die out, so that a new one would show that the channel was still
    // on.
    Run(4);
    EXPECT_EQ(FramesUntilSparked(tuned), -1);
}

TEST_F(Electronics, ARaySparksWhatItHitsAndPiercesFromInstantWire)
{
    for (const int conductor : {QX_METL, QX_INST}) {
        sim.ClearSim();
        Put(100, 100, QX_ARAY);
        Put(105, 100, QX_FILT).ctype = 0x1F;
        Put(110, 100, QX_METL);
        Put(120, 100, QX_DMND);
        PutSparked(99, 100, conductor);
        Run();
        EXPECT_EQ(TypeAt(110, 100), QX_SPRK);
        // From metal the ray fills 101 to 104 and 106 to 109, which makes 8, and ends at the
        // metal. From instant wire it also fills 111 to 119, so 8 + 9 = 17.
        EXPECT_EQ(Count(QX_BRAY), conductor == QX_METL ? 8 : 17);
        EXPECT_EQ(At(104, 100).ctype, 0);
        // 0x1F has five bits set, and each adds 104 to blue, giving 520. The ray in front of the
        // filter still has no colour.
        EXPECT_EQ(Rgb(LookOf(At(106, 100))), (std::array{0, 0, 5 * (624 / 6)}));
    }
}

TEST_F(Electronics, CrossingRaysLeaveAPointUntilItIsErased)
{
    Put(100, 100, QX_ARAY);
    Put(110, 90, QX_ARAY);
    Pulse(99, 100, QX_METL);
    Pulse(110, 89, QX_METL);
    // Long enough for both rays to fade, which leaves only the pixel where they crossed.
    Run(40);
    EXPECT_EQ(Count(QX_BRAY), 1);
    EXPECT_EQ(TypeAt(110, 100), QX_BRAY);
    Pulse(99, 100, QX_PSCN);
    EXPECT_EQ(Count(QX_BRAY), 0);
}

TEST_F(Electronics, AParticleRayTreatsObstaclesByItsSpark)
{
    const struct {
        int conductor, laid, lastX, obstacles;
    } cases[] = {{QX_METL, 2, 102, 1}, {QX_INST, 5, 106, 1}, {QX_INWR, 5, 106, 1}, {QX_PSCN, 4, 105, 0}};
    for (const auto& row : cases) {
        sim.ClearSim();
        Particle& emitter = Put(100, 100, QX_CRAY);
        emitter.ctype = QX_BRCK;
        emitter.tmp = 5;
        Put(103, 100, QX_GLAS);
        Pulse(99, 100, row.conductor);
        EXPECT_EQ(Count(QX_BRCK), row.laid);
        EXPECT_EQ(TypeAt(row.lastX, 100), QX_BRCK);
        EXPECT_EQ(Count(QX_GLAS), row.obstacles);
    }
}

TEST_F(Electronics, APulseDamagesOnlyWhatCarriesCurrent)
{
    Particle& emp = Put(50, 50, QX_EMP);
    PutSparked(52, 50, QX_METL).life = 3;
    // These switches carry no spark, so all 1600 must survive.
    Fill(100, 100, 139, 139, QX_SWCH);
    for (int y = 100; y < 140; y++)
        for (int x = 200; x < 240; x++)
            PutSparked(x, y, QX_PSCN);
    Update(emp);
    const int broken = Count(QX_BREC);
    // About one sparked pixel in 80 breaks, which is 20 of 1600. The wide margin allows for
    // chance.
    EXPECT_NEAR(broken, 1600 / 80, 15);
    EXPECT_EQ(Count(QX_SWCH), 1600);
    Update(emp);
    // The spark beside it is still there, yet a second update straight afterwards does no further
    // damage.
    EXPECT_EQ(Count(QX_BREC), broken);
    EXPECT_EQ(Rgb(LookOf(emp)), (std::array{255, 255, 0}));
}

TEST_F(Electronics, WireworldCarriesAnElectronOnePixelAFrame)
{
    Fill(101, 100, 120, 100, QX_WIRE);
    const Particle& output = Put(121, 100, QX_NSCN);
    PutSparked(100, 100, QX_PSCN);
    // One frame for each of the 20 wire pixels and one more to light the output.
    EXPECT_EQ(FramesUntilSparked(output), 21);
    Run(4);
    EXPECT_EQ(FramesUntilSparked(output), -1);
}

TEST_F(Electronics, TungstenShattersOnAPressureJumpAndGlows)
{
    Particle& tungsten = Put(100, 100, QX_TUNG);
    tungsten.temp = 3695;
    EXPECT_NEAR(LookOf(tungsten).fireG, 2 * 156, 1);
    sim.PressureAt(100, 100) = 0.5f;
    Update(tungsten);
    EXPECT_EQ(tungsten.type, QX_TUNG);
    // The change since the last update is 0.6, though the pressure is only 0.1 away from zero. It
    // is the jump that shatters tungsten, not the level.
    sim.PressureAt(100, 100) = -0.1f;
    Update(tungsten);
    EXPECT_EQ(tungsten.type, QX_BRMT);
    EXPECT_EQ(tungsten.ctype, QX_TUNG);
}

TEST_F(Electronics, TungstenGivesWayOnlyPastItsMeltingPointOrHotInOxygen)
{
    const struct {
        float kelvin;
        int neighbour;
        bool givesWay;
    } cases[] = {{3690, QX_DMND, false}, {3700, QX_DMND, true}, {2390, QX_O2, false}, {2410, QX_O2, true}};
    for (const auto& row : cases) {
        sim.ClearSim();
        Put(101, 100, row.neighbour);
        Particle& metal = Put(100, 100, QX_TUNG);
        metal.temp = row.kelvin;
        bool gaveWay = false;
        // Giving way is a matter of chance, so a row that should hold has to do so through all
        // 1000 tries.
        for (int frame = 0; frame < 1000 && !gaveWay; frame++)
            gaveWay = Update(metal) == Step::End;
        EXPECT_EQ(gaveWay, row.givesWay) << row.kelvin;
        if (gaveWay) {
            EXPECT_EQ(metal.type, QX_LAVA);
            EXPECT_EQ(metal.ctype, QX_TUNG);
        }
    }
}

TEST_F(Electronics, SparkedIronSplitsWaterIntoTwoPartsHydrogenAndOneOxygen)
{
    Particle& spark = PutSparked(100, 100, QX_IRON);
    for (int n = 0; n < 600; n++) {
        // The particle pass never runs, so the gas from earlier rounds stays where it formed and
        // can be counted at the end.
        Particle& water = Put(101, 100, QX_DSTW);
        ASSERT_TRUE(UpdateUntilChanged(spark, water));
    }
    // Two thirds of 600 are expected. The standard deviation is about 12, so a margin of 50 is
    // rarely exceeded by chance.
    EXPECT_NEAR(Count(QX_H2), 400, 50);
    EXPECT_EQ(Count(QX_H2) + Count(QX_O2), 600);
}

TEST_F(Electronics, NobleGasGlowsAsPlasmaAfterASparkAndThenComesBack)
{
    HoldStill();
    const Particle& gas = PutSparked(100, 100, QX_NBLE);
    EXPECT_EQ(RunUntil(10, [&] { return gas.type == QX_PLSM; }), 3);
    EXPECT_EQ(gas.temp, 3500);
    const int life = gas.life;
    // The same particle is followed throughout: its life as plasma sets how long it takes to
    // become noble gas again.
    EXPECT_EQ(RunUntil(200, [&] { return gas.type == QX_NBLE; }), life - 1);
}

TEST_F(Electronics, MercuryShrinksAndSwellsWithoutLoss)
{
    // A drop with tmp n stands for n + 1 units. New mercury counts 11, so 25 drops hold 275 units,
    // however they merge or split.
    const auto amountAt = [&](float kelvin) {
        for (int i = 0; i <= sim.lastActiveIndex; i++)
            sim.parts[i].temp = kelvin;
        Run(40);
        int amount = 0;
        for (int i = 0; i <= sim.lastActiveIndex; i++)
            if (sim.parts[i].type == QX_MERC)
                amount += sim.parts[i].tmp + 1;
        return amount;
    };
    Fill(100, 100, 104, 104, QX_MERC);
    EXPECT_EQ(amountAt(-1), 25 * 11);
    EXPECT_LT(Count(QX_MERC), 25);
    EXPECT_EQ(amountAt(5000), 25 * 11);
    EXPECT_GT(Count(QX_MERC), 25);
}

TEST_F(Electronics, InvisibleLooksOpenBeyondAPressureOfFourEitherWay)
{
    Particle& gate = Put(100, 100, QX_INVIS);
    // Exactly 4 still counts as closed. Open and closed alternate, so every step has to undo the
    // one before it.
    for (const float pressure : {4.5f, 4.0f, -4.5f, -4.0f}) {
        sim.PressureAt(100, 100) = pressure;
        Update(gate);
        EXPECT_EQ(LookOf(gate).colA, std::abs(pressure) == 4 ? 255 : 100) << pressure;
    }
}

TEST_F(Electronics, APressureSensorFiresAboveItsTemperatureInCelsius)
{
    const struct {
        float kelvin, pressure;
        bool fires;
    } cases[] = {{277.15f, 4.0f, false}, {277.15f, 4.01f, true}, {273.15f, 0, false}, {273.15f, 0.01f, true}};
    for (const auto& row : cases) {
        sim.ClearSim();
        Particle& sensor = Put(100, 100, QX_PSNS);
        sensor.temp = row.kelvin;
        const Particle& wire = Put(102, 102, QX_METL);
        sim.PressureAt(100, 100) = row.pressure;
        Update(sensor);
        EXPECT_EQ(wire.type == QX_SPRK, row.fires) << row.kelvin << " K at " << row.pressure;
    }
}

TEST_F(Electronics, RangeSensorsFireInTheFrameAfterAFind)
{
    for (const int type : {QX_DTEC, QX_TSNS}) {
        sim.ClearSim();
        Particle& sensor = Put(100, 100, type);
        sensor.ctype = QX_BRCK;
        sensor.tmp2 = 40;
        const Particle& wire = Put(98, 100, QX_METL);
        // 26 pixels away and out of reach although tmp2 asks for 40: the range ends at 25.
        Put(126, 100, QX_BRCK).temp = 500;
        // Well within range and hot, but it sets off neither sensor.
        Put(110, 100, QX_METL).temp = 500;
        EXPECT_EQ(FramesUntilSparked(wire, 5), -1);
        // 25 pixels away along both axes, so the searched area is a square and not a disc.
        Put(75, 125, QX_BRCK).temp = 500;
        EXPECT_EQ(FramesUntilSparked(wire), 2);
    }
}

} // namespace
