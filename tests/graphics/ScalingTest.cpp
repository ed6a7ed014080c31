/*
 * Checks how pixel buffers are copied, moved and resized, and how images are resampled and
 * gradients computed. Resize changes its buffer in place, while ResampleImage leaves its source
 * alone and returns a result that may be empty.
 */
#include "Pictures.h"
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

TEST(PixelBuffer, CopiesAreDeepAndMovesLeaveNothingBehind)
{
    PixelBuffer first = Noise(3, 2), second;
    second = first;
    first.Clear();
    const PixelBuffer third = std::move(second);
    EXPECT_EQ(third, Noise(3, 2));
    EXPECT_TRUE(second.Pixels().empty());
}

TEST(PixelBuffer, ResizeChoosesTheSize)
{
    using Size = std::pair<int, int>;
    // A side of -1 follows from the other: 50 high gives 100 * 50 / 200 = 25 wide. With keepAspect
    // the result fits inside the box, and a side never shrinks to nothing: 1 * 10 / 200 becomes 1.
    // A zero or another negative side leaves the picture as it was.
    const struct {
        Size from, asked;
        bool keepAspect;
        Size expected;
    } cases[] = {
        {{100, 200}, {-1, 50}, false, {25, 50}},   {{100, 200}, {50, -1}, true, {50, 100}},
        {{200, 100}, {100, 100}, true, {100, 50}}, {{100, 200}, {100, 100}, true, {50, 100}},
        {{200, 100}, {7, 9}, false, {7, 9}},       {{200, 1}, {10, 10}, true, {10, 1}},
        {{4, 4}, {-1, -1}, false, {4, 4}},         {{4, 4}, {0, 5}, false, {4, 4}},
        {{4, 4}, {5, -9}, true, {4, 4}},           {{0, 0}, {10, -1}, false, {0, 0}},
    };
    for (const auto& [from, asked, keepAspect, expected] : cases)
        for (bool resample : {false, true}) {
            PixelBuffer picture = Plain(from.first, from.second, 0xFF8001);
            picture.Resize(asked.first, asked.second, resample, keepAspect);
            EXPECT_EQ(picture, Plain(expected.first, expected.second, 0xFF8001)) << asked.first << "x" << asked.second;
        }
}

TEST(PixelBuffer, ResizeTakesTheNearestPixel)
{
    const Pixel pixels[] = {1, 0, 0, 1};
    PixelBuffer picture(pixels, 2, 2);
    picture.Resize(5, 3);
    // Three columns and two rows come from the first source pixel, so the middle one of an odd
    // size goes to the first half.
    EXPECT_EQ(Sketch(picture), "###.. ###.. ...##");
}

TEST(Resample, KeepsSlopesInPlaceAndAveragesFineDetail)
{
    PixelBuffer picture(120, 120);
    for (int y = 0; y < 120; y++)
        for (int x = 0; x < 120; x++)
            picture.At(x, y) = MakePixel(2 * x, 2 * y, (x + y) % 2 * 200);

    // A target pixel lies in the middle of 4 x 3 source pixels. Those near the edges are left out.
    const PixelBuffer small = Graphics::ResampleImage(picture, 30, 40).value();
    // Target x covers source columns 4x to 4x + 3, whose mean 4x + 1.5 doubles to 8x + 3. Rows 3y
    // to 3y + 2 give 6y + 2, and the chequered blue averages to 100.
    for (int y = 9; y < 31; y++)
        for (int x = 9; x < 21; x++)
            ASSERT_EQ(small.At(x, y), MakePixel(8 * x + 3, 6 * y + 2, 100)) << x << ", " << y;
}

TEST(Resample, RingingAtAnEdgeDoesNotWrapAround)
{
    PixelBuffer picture(40, 1);
    picture.FillRect(20, 0, 20, 1, 255, 255, 255, 255);
    const PixelBuffer small = Graphics::ResampleImage(picture, 10, 1).value();
    for (int x = 0; x < 10; x++)
        EXPECT_NEAR(RedOf(small.At(x, 0)), x < 5 ? 0 : 255, 32) << x;
    EXPECT_FALSE(Graphics::ResampleImage(picture, 10, 0));
}

TEST(Gradient, RunsThroughItsStopsInOrderOfPosition)
{
    // The four samples lie at 0, 0.25, 0.5 and 0.75, so the stop at 1 is approached but not
    // reached. Halfway to it, red is 0x7F and blue 0x64.
    EXPECT_EQ(Graphics::GenerateGradient({{0x0000C8, 1}, {0x000000, 0}, {0xFF0000, 0.5f}}, 4),
              (std::vector<Pixel>{0x000000, 0x7F0000, 0xFF0000, 0x7F0064}));
    // The last sample, at 0.75, is past the last stop and keeps its colour.
    EXPECT_EQ(Graphics::GenerateGradient({{0x000000, 0}, {0x00FF00, 0.25f}}, 4).back(), 0x00FF00u);
}
