/*
 * Takes a small save through packing, unpacking and transforms and compares the result field by
 * field or by its encoded bytes. A save made from bytes can drop its contents and restore them,
 * while one assembled in memory has nothing to return to and stays unpacked. Transforms move
 * particles, signs, walls and fans together.
 */
#include "SaveFixtures.h"

namespace {

constexpr Matrix2D Identity{1, 0, 0, 1}, QuarterTurn{0, 1, -1, 0}, Mirror{-1, 0, 0, 1};

/// 8 x 12 pixels.
GameSave Sample()
{
    GameSave save(2, 3);
    save.particles = {{.type = QX_DUST, .x = 1, .y = 2, .vx = 1, .vy = 2, .temp = 500}};
    save.signs.emplace_back("here", 6, 9, Sign::Right);
    save.blockMap[2][0] = WL_FAN;
    save.fanVelocityX[2][0] = 1;
    save.fanVelocityY[2][0] = 0.5f;
    save.paused = true;
    return save;
}

TEST(GameSave, OnlyASaveFromBytesPacks)
{
    GameSave original = Sample();
    original.Pack();
    EXPECT_FALSE(original.IsPacked());

    GameSave save(original.Encode());
    for (int round = 0; round < 2; round++) {
        EXPECT_TRUE(save.IsPacked());
        EXPECT_EQ(save.particles.capacity(), 0u);
        EXPECT_EQ(std::tuple(save.blockWidth, save.blockHeight, save.paused), std::tuple(2, 3, true));
        EXPECT_EQ(save.Encode(), original.Encode());

        // The copy is made while packed, and unpacking the source must not unpack it too.
        const GameSave copy = save;
        save.Unpack();
        EXPECT_TRUE(copy.IsPacked());
        EXPECT_EQ(save.signs, original.signs);
        EXPECT_EQ(save.particles.size(), 1u);
        save.Pack();
    }
}

TEST(GameSave, TurnsPositionsAndVelocities)
{
    GameSave save(Sample().Encode());
    // Dust at (1, 2) goes to (2, 6), and its velocity (1, 2) becomes (2, -1).
    save.Transform(QuarterTurn, {0, 0}); // (x, y) goes to (y, 7 - x)

    EXPECT_EQ(std::pair(save.blockWidth, save.blockHeight), std::pair(3, 2));
    const Particle& dust = save.particles.at(0);
    EXPECT_EQ((std::array{dust.x, dust.y, dust.vx, dust.vy}), (std::array<float, 4>{2, 6, 2, -1}));
    EXPECT_EQ(save.signs, std::vector{Sign("here", 9, 1, Sign::Right)});
    EXPECT_EQ(Bytes(save.blockMap[0], save.blockMap[2]), (Bytes{0, 0, 0, 0, 0, WL_FAN}));
    EXPECT_EQ(std::pair(save.fanVelocityX[1][2], save.fanVelocityY[1][2]), std::pair(0.5f, -1.0f));

    for (Matrix2D step : {QuarterTurn, QuarterTurn, QuarterTurn, Mirror, Mirror})
        save.Transform(step, {0, 0});
    EXPECT_EQ(save.Encode(), Sample().Encode());
}

TEST(GameSave, LosesWhatLeavesTheArea)
{
    GameSave save = Sample();
    // Five pixels move walls by one whole cell. The sign would reach column 11 of 8, so its text
    // is emptied, but its entry remains.
    save.Transform(Identity, {5, 0});
    EXPECT_EQ(save.particles[0].x, 6);
    EXPECT_EQ(save.signs, std::vector{Sign("", 6, 9, Sign::Right)});
    EXPECT_EQ(save.blockMap[2][1], WL_FAN);

    save.Transform(Identity, {5, 0});
    EXPECT_EQ(save.Encode(), [] {
        GameSave empty(2, 3);
        empty.paused = true;
        return empty.Encode();
    }());

    GameSave field(XCELLS, YCELLS);
    field.Transform(QuarterTurn, {0, 0});
    EXPECT_EQ(std::pair(field.blockWidth, field.blockHeight), std::pair(YCELLS, YCELLS));
}

} // namespace
