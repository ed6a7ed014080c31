/*
 * Places heads by hand, advances them over many frames or through a single update, and checks how
 * far they get, how many pixels their trail has and how they are drawn. The tests write tmp
 * directly, because it packs the head bit, direction, hue and crash state into one integer.
 */
#include "support/FieldTest.h"

namespace {

class TronTest : public FieldTest {
protected:
    static constexpr int IsHead = 0x1, HeadingRight = IsHead | 2 << 5, NeverWanders = 0x10000, Crashed = 0x10;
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
    // The way ahead is blocked, and so is the second pixel below. That leaves more room above, so
    // the head turns up to (100, 99).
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

TEST_F(TronTest, TheHueChoosesTheColourAndHeadsGlow)
{
    Particle& head = Put(100, 100, QX_TRON);
    const auto colourOf = [&](int hue) {
        // Writing the whole of tmp drops the direction and flags, so two calls differ in nothing
        // but the hue above bit 7.
        head.tmp = IsHead | hue << 7;
        const ParticleLook look = LookOf(head);
        EXPECT_EQ(look.pixelMode, PMODE_FLAT | PMODE_GLOW) << hue;
        return std::array{look.colR, look.colG, look.colB};
    };
    EXPECT_EQ(colourOf(0), (std::array{255, 0, 0}));
    EXPECT_EQ(colourOf(15 * 16 + 15), (std::array{0, 0, 255}));
    // Past the hue circle the colours repeat the last one on it.
    EXPECT_EQ(colourOf(31 * 16), colourOf(22 * 16));
    EXPECT_NE(colourOf(22 * 16), colourOf(21 * 16));
}

} // namespace
