#include "support/FieldTest.h"

namespace {

class TronTest : public FieldTest {
protected:
    static constexpr int HeadingRight = 0x1 | 2 << 5, NeverWanders = 0x10000, Crashed = 0x10;
};

TEST_F(TronTest, MovesAPixelAFrameAndGrowsWithAge)
{
    Put(100, 100, QX_TRON).tmp = HeadingRight | NeverWanders;
    Run(50);
    EXPECT_EQ(At(150, 100).tmp & 1, 1);
    EXPECT_EQ(Count(QX_TRON), 5);
    Run(70);
    EXPECT_EQ(At(220, 100).tmp2, 5);
    EXPECT_EQ(Count(QX_TRON), 6);
}

TEST_F(TronTest, TurnsToTheRoomierSideAndCrashesWhenBoxedIn)
{
    Put(101, 100, QX_DMND);
    Put(100, 102, QX_DMND);
    Particle& head = Put(100, 100, QX_TRON);
    head.tmp = HeadingRight | NeverWanders;
    Update(head);
    EXPECT_EQ(TypeAt(100, 99), QX_TRON);
    head.life = 3;
    EXPECT_EQ(LookOf(head), (ParticleLook{PMODE_BLEND, 191, 255, 0, 0}));

    Fill(199, 99, 201, 101, QX_DMND);
    sim.DeletePartAt(200, 100);
    Particle& trapped = Put(200, 100, QX_TRON);
    trapped.tmp = HeadingRight;
    Update(trapped);
    EXPECT_EQ(trapped.tmp, Crashed);
}

} // namespace
