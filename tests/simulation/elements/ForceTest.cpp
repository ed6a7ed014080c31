/*
 * Checks elements that move or break others: pipes, pistons, accelerators, force emitters and
 * shells. Pipes and pistons take their commands from sparked conductors, which is why their
 * fixtures build on CircuitTest. A pipe needs its brick border, its flow direction and two open
 * ends before it carries anything, so Build comes before Send. The piston tests share one row of
 * four cells, pulsed from its left, and read the arm's length from the particle count.
 */
#include "CircuitTest.h"
#include "simulation/elements/force/Pipe.h"

namespace {

class Pipes : public CircuitTest {
protected:
    static constexpr int Left = 100, Right = 130, Row = 100;

    /// A pipe along Row that runs to the right, with both ends open.
    void Build(int type, int width = 1)
    {
        Fill(Left, Row, Right, Row + width - 1, type);
        Run(70);
        // The border is two pixels thick all round the 31-pixel pipe, so it is the outer rectangle
        // less the pipe itself: 35 * 5 - 31 = 144 bricks at width 1, and 35 * 7 - 93 = 152 at
        // width 3.
        ASSERT_EQ(Count(QX_BRCK), 35 * (width + 4) - 31 * width);
        // The right end is opened first and given 200 frames, so that the flow direction is
        // settled from there; opening both ends together would leave it undecided. The area spans
        // x 131 and 132, the full thickness of the border.
        sim.ClearArea(Right + 1, Row, 1, 0);
        Run(200);
        sim.ClearArea(Left - 2, Row, 1, 0);
    }

    /// Puts a marked grain beside one end. Returns the frames that it then spends inside, or -1 if it stays there.
    int Send(int fromX, int toX)
    {
        Particle& grain = Put(fromX, Row, QX_SAND);
        // The mark tells this grain from other sand and shows that its fields survive the passage.
        grain.tmp = 42;
        // Waits for the pipe to swallow the grain, so that the count below starts with the grain
        // inside.
        EXPECT_GE(RunUntil(200, [&] { return Count(QX_SAND) == 0; }), 0);
        const int frames = RunUntil(600, [&] { return TypeAt(toX, Row) == QX_SAND && At(toX, Row).tmp == 42; });
        // Clears the outlet, so that a later call cannot mistake this grain for its own.
        sim.DeletePartAt(toX, Row);
        return frames;
    }
};

TEST_F(Pipes, CarryTowardsTheOpeningAtMostTwoCellsAFrame)
{
    for (const int width : {1, 3}) {
        sim.ClearSim();
        Build(QX_PIPE, width);
        // At two cells a frame, 31 cells take at least 15 frames. A grain that never arrives gives
        // -1 and fails as well.
        EXPECT_GE(Send(Left - 1, Right + 1), 15) << width;
    }
}

TEST_F(Pipes, APoweredPipeStopsStartsAndReverses)
{
    Build(QX_PPIP);
    const auto command = [&](int conductor) {
        // The pixel holds a border brick at first and the previous command's conductor later;
        // either must go before another conductor fits there.
        sim.DeletePartAt(115, Row - 2);
        Pulse(115, Row - 2, conductor);
    };
    command(QX_NSCN);
    Put(Left - 1, Row, QX_SAND);
    Run(100);
    // A stopped pipe must leave the grain waiting outside for all 100 frames.
    EXPECT_EQ(Count(QX_SAND), 1);
    // The tmp of a border brick tells whether the powered pipe beside it runs: 0 when stopped, 1
    // when started.
    EXPECT_EQ(At(Right, Row + 1).tmp, 0);
    sim.DeletePartAt(Left - 1, Row);

    command(QX_PSCN);
    EXPECT_EQ(At(Right, Row + 1).tmp, 1);
    EXPECT_GT(Send(Left - 1, Right + 1), 0);
    command(QX_INST);
    // After the reversal the grain enters on the right and must come out on the left.
    EXPECT_GT(Send(Right + 1, Left - 1), 0);
}

TEST_F(Pipes, OpenOnlyWhereNoWallHoldsParticlesIn)
{
    // An electric wall opens only while it has power, and a photon in the exit does not block it.
    const struct {
        int wall;
        bool powered, light, opens;
    } exits[] = {
        {WL_NONE, false, false, true},   {WL_NONE, false, true, true},      {WL_FAN, false, false, true},
        {WL_WALL, false, false, false},  {WL_AIRONLY, false, false, false}, {WL_CONDUCTIVE, false, false, false},
        {WL_EWALL, false, false, false}, {WL_EWALL, true, false, true},
    };
    for (const auto& [wall, powered, light, opens] : exits) {
        sim.ClearSim();
        // The pipe and its only exit lie in different wall cells.
        Particle& pipe = Put(103, 101, QX_PIPE);
        Run(70);
        ASSERT_EQ(pipe.ctype, PipeBordered);
        ASSERT_EQ(pipe.life, 0);
        sim.DeletePartAt(104, 101);
        sim.CreateWall(104, 101, wall);
        // Only the pipe is updated below, so the power of the wall cell is written into the map
        // directly.
        sim.electricityMap[101 / CELL][104 / CELL] = powered ? 8 : 0;
        if (light)
            Put(104, 101, QX_PHOT);
        Update(pipe);
        // A life of 50 shows that the pipe found its opening; 0 means that it still sees none.
        EXPECT_EQ(pipe.life, opens ? 50 : 0) << wall << ' ' << powered << ' ' << light;
    }
}

TEST_F(Pipes, ObeyRequestsOnTheirNextUpdate)
{
    Particle& pipe = Put(100, 100, QX_PPIP);
    const Particle& border = Put(102, 98, QX_BRCK);
    pipe.ctype = PipeRed;
    pipe.life = 1;

    // Start wins over stop, and lights the border.
    pipe.tmp = PIPE_STOPPED | PIPE_START_REQUEST | PIPE_STOP_REQUEST;
    Update(pipe);
    EXPECT_EQ(pipe.tmp, 0);
    EXPECT_EQ(border.tmp, 1);

    // A one-pixel cell that pushes towards direction 7 - 5 and was coloured from direction 7 - 2: reversing it swaps
    // the two links and the outer colours.
    const int inlet = 0x200 | 5 << 10, outlet = 0x2000 | 2 << 14;
    pipe.tmp = PIPE_SINGLE | inlet | outlet | PIPE_REVERSE_REQUEST;
    Update(pipe);
    // In numbers, the low link goes from 0x1600 to 0xA00 and the high link from 0xA000 to 0x16000:
    // the flags 0x200 and 0x2000 stay, and the directions 5 and 2 change places. The request bit
    // must be gone afterwards.
    EXPECT_EQ(pipe.tmp, PIPE_SINGLE | 0x200 | 2 << 10 | 0x2000 | 5 << 14 | PIPE_REVERSED);
    EXPECT_EQ(pipe.ctype, PipeBlue);
    EXPECT_EQ(border.tmp, 1);

    // Or-ing the request in keeps the links that the reversal has just written.
    pipe.tmp |= PIPE_STOP_REQUEST;
    Update(pipe);
    EXPECT_EQ(pipe.tmp & PIPE_STOPPED, PIPE_STOPPED);
    EXPECT_EQ(border.tmp, 0);
}

TEST_F(Pipes, CarryFromAStoreToAPortalWhateverTheirFieldsHold)
{
    Build(QX_PIPE);
    Particle& store = Put(Left - 1, Row, QX_STOR);
    // A tmp above the range of types names no stored particle, so the pipe must leave the store
    // alone for 100 frames.
    store.tmp = 256 + QX_PHOT;
    Run(100);
    EXPECT_EQ(store.tmp, 256 + QX_PHOT);

    store.tmp = QX_PHOT;
    // A float has 24 significant bits, so 0x3FFFFFFF rounds up to 0x40000000 here. The photon must
    // still come out with 0x3FFFFFFF as its ctype.
    store.pressureHistory[1] = float(0x3FFFFFFF);
    ASSERT_GE(RunUntil(200, [&] { return store.tmp == 0; }), 0);
    Particle& portal = Put(Right + 1, Row, QX_PRTI);
    const auto& queues = sim.portalParticles[ChannelCount - 1];
    ASSERT_GE(RunUntil(200,
                       [&] {
                           // Written again at each check, so that the portal holds an extreme tmp
                           // when the photon arrives; the photon is then expected in the last
                           // channel.
                           portal.tmp = INT_MAX;
                           return queues[0][0].type || queues[1][0].type;
                       }),
              0);
    // The photon may land in either queue, and the other one holds 0, so or-ing the two gives its
    // ctype without knowing which it was.
    EXPECT_EQ(queues[0][0].ctype | queues[1][0].ctype, 0x3FFFFFFF);
}

TEST_F(Pipes, AreDrawnAsTheirContentOrTheirColour)
{
    Particle& pipe = Put(100, 100, QX_PIPE);
    pipe.temp = 100;
    Run(60);
    // At 100 K the pipe must not have built a border in 60 frames.
    EXPECT_EQ(Count(QX_BRCK), 0);
    EXPECT_EQ(Rgb(LookOf(pipe)), (std::array{1, 50, 1}));
    // The low bits of tmp hold the type of the content, so this fills the pipe with water without
    // running it.
    pipe.tmp |= QX_WATR;
    EXPECT_EQ(LookOf(pipe), LookOf(Put(200, 100, QX_WATR)));
}

/// Four cells that point right, and so move three pixels at a time.
class Pistons : public CircuitTest {
protected:
    Pistons() { Fill(100, 100, 103, 100, QX_PSTN); }

    void Extend() { Pulse(98, 100, QX_PSCN); }
    void Retract() { Pulse(98, 100, QX_NSCN); }
    // The arm consists of the same element as the piston, so whatever exceeds the four cells of
    // the constructor is arm.
    int ArmLength() const { return Count(QX_PSTN) - 4; }
};

TEST_F(Pistons, PushAndPullAStackUpToTheLongestArm)
{
    // With an arm limit of 5, the first stroke adds 3 and the second only 2. The gap at x 105
    // swallows one pixel of the first stroke: near goes from 104 to 107, far only from 106 to 108.
    At(100, 100).tmp2 = 5;
    const Particle& near = Put(104, 100, QX_BRCK);
    const Particle& far = Put(106, 100, QX_BRCK);
    Extend();
    EXPECT_EQ(ArmLength(), 3);
    EXPECT_EQ(near.x, 107);
    EXPECT_EQ(far.x, 108);
    Extend();
    Extend();
    EXPECT_EQ(ArmLength(), 5);
    Retract();
    // The full arm had pushed far to 110, so a retraction by 3 brings it back to 107.
    EXPECT_EQ(far.x, 107);
    Retract();
    EXPECT_EQ(ArmLength(), 0);
    EXPECT_EQ(near.x, 104);
}

TEST_F(Pistons, StopAtTooLongAStackAndAtTheirBlocker)
{
    Particle& piston = At(100, 100);
    Fill(104, 100, 107, 100, QX_BRCK);
    // The stack is four bricks long, so a limit of 3 refuses it. A limit of 4 would allow it, but
    // then the ctype names brick as the blocker.
    piston.tmp = 3;
    Extend();
    EXPECT_EQ(ArmLength(), 0);
    piston.tmp = 4;
    piston.ctype = QX_BRCK;
    Extend();
    EXPECT_EQ(ArmLength(), 0);
    piston.ctype = 0;
    Extend();
    EXPECT_EQ(ArmLength(), 3);
}

TEST_F(Pistons, AStrokeCutShortByAWallUsesAsManyPixelsAsItFoundGaps)
{
    sim.CreateWall(108, 100, WL_WALL);
    Put(105, 100, QX_BRCK);
    Put(107, 100, QX_BRCK);
    Extend();
    // Two pixels are free before the wall, at x 104 and 106. The arm takes the first, and the
    // brick at 105 keeps its place.
    EXPECT_EQ(ArmLength(), 1);
    EXPECT_EQ(TypeAt(105, 100), QX_BRCK);
}

TEST_F(Pistons, AFrameMovesAsOneAndDragsWhereItIsSticky)
{
    Fill(104, 85, 104, 103, QX_FRME);
    // A tmp of 1 makes this frame pixel not sticky, so the brick beside it is pushed but not
    // pulled back.
    At(104, 102).tmp = 1;
    const Particle& stuck = Put(105, 98, QX_BRCK);
    const Particle& loose = Put(105, 102, QX_BRCK);
    Extend();
    // The frame moves up to 14 pixels from the piston's row: y 86 travels along, y 85 stays
    // behind.
    EXPECT_EQ(TypeAt(107, 86), QX_FRME);
    EXPECT_EQ(TypeAt(104, 85), QX_FRME);
    EXPECT_EQ(stuck.x, 108);
    Retract();
    EXPECT_EQ(TypeAt(104, 100), QX_FRME);
    EXPECT_EQ(stuck.x, 105);
    EXPECT_EQ(loose.x, 108);

    At(100, 100).ctype = QX_DMND;
    Put(105, 90, QX_DMND);
    Extend();
    // The diamond touches the frame ten rows above the arm, yet it must hold back the whole frame.
    EXPECT_EQ(ArmLength(), 0);
    EXPECT_EQ(TypeAt(104, 103), QX_FRME);
}

TEST_F(Pistons, SurviveALoadWhosePositionIsOutsideTheField)
{
    Particle& load = Put(104, 100, QX_BRCK);
    // Only the particle's own position changes; the map still lists it at (104, 100), where the
    // piston will find it.
    load.y = 1e9f;
    PutSparked(98, 100, QX_PSCN).life = 3;
    // The piston is updated before any whole frame runs, so it meets the load while its position
    // is still wild.
    Update(At(100, 100));
    Run();
    EXPECT_EQ(ArmLength(), 3);
    EXPECT_EQ(Count(QX_BRCK), 0);
}

using Forces = CircuitTest;

TEST_F(Forces, AcceleratorsScaleWhatIsAtTheirSides)
{
    // The speeds start from 10. Life 0 multiplies by 1.1, life 50 by 1 + 50 / 100 = 1.5, and life
    // 5000 by no more than 11. A negative life leaves the speed as it is.
    const struct {
        int type, life;
        float speed;
    } cases[] = {{QX_ACEL, 0, 11},  {QX_ACEL, 50, 15},     {QX_ACEL, 5000, 110},
                 {QX_ACEL, -5, 10}, {QX_DCEL, 0, 9.0909f}, {QX_DCEL, 200, 0}};
    Particle& beside = Put(101, 100, QX_PHOT);
    Particle& diagonal = Put(101, 101, QX_DUST);
    for (const auto& row : cases) {
        // The same two particles serve all rows, so both speeds are reset before each one.
        beside.vx = diagonal.vx = 10;
        Particle& source = Put(100, 100, row.type);
        source.life = row.life;
        Update(source);
        EXPECT_NEAR(beside.vx, row.speed, 0.001);
        EXPECT_EQ(diagonal.vx, 10);
        EXPECT_TRUE(LookOf(source).pixelMode & PMODE_GLOW);
        sim.DeletePartAt(100, 100);
    }
}

TEST_F(Forces, HeatPushesAndColdPulls)
{
    Particle& emitter = Put(100, 100, QX_FRAY);
    // This is 100 degrees Celsius, which gives a push of 10. The repeller further down is at -100
    // degrees and so pulls.
    emitter.temp = 373.15f;
    PutSparked(99, 100, QX_METL);
    Put(105, 100, QX_BRCK);
    // Eleven pixels away is still within reach and twelve is not. The brick on the way does not
    // stop the push.
    const Particle& inRange = Put(111, 100, QX_DUST);
    const Particle& beyond = Put(112, 100, QX_DUST);
    Update(emitter);
    EXPECT_NEAR(inRange.vx, 10, 0.001);
    EXPECT_EQ(beyond.vx, 0);

    Particle& repeller = Put(200, 100, QX_REPL);
    repeller.temp = 173.15f;
    const Particle& dust = Put(210, 97, QX_DUST);
    for (int i = 0; i < 1000; i++)
        Update(repeller);
    EXPECT_LT(dust.vx, 0);
    // The dust lies 10 pixels to the right but only 3 up, yet both axes receive the same amount.
    EXPECT_EQ(dust.vy, -dust.vx);
}

TEST_F(Forces, AShellBurstsOnContactAndBreaksWhatIsInRange)
{
    Particle& shell = Put(100, 100, QX_DMG);
    Put(100, 101, QX_DMND);
    const Particle& glass = Put(125, 100, QX_GLAS);
    // The glass at a distance of 25 breaks; this one is sqrt(19 * 19 + 19 * 19), about 26.9, away
    // and stays whole.
    const Particle& farGlass = Put(119, 119, QX_GLAS);
    EXPECT_EQ(Update(shell), Step::Continue);
    // Added only now, because the first update must show that touching diamond does not burst the
    // shell.
    const Particle& brick = Put(100, 99, QX_BRCK);
    EXPECT_EQ(Update(shell), Step::End);
    EXPECT_EQ(brick.type, QX_STNE);
    EXPECT_FLOAT_EQ(brick.vy, -7);
    EXPECT_EQ(glass.type, QX_BGLA);
    EXPECT_EQ(farGlass.type, QX_GLAS);
}

} // namespace
