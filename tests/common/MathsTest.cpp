/*
 * Checks conversions to int and to bytes, colour conversion in both directions and the
 * independence of successive random draws.
 */
#include "common/Maths.h"
#include "common/ColourSpace.h"
#include "common/Random.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

TEST(Maths, ConversionToIntSaturates)
{
    // Fractions are cut towards zero and NaN becomes 0. 2147483648 is one above INT_MAX, so it
    // must stop there instead of overflowing.
    const std::pair<float, int> cases[] = {
        {-1.9f, -1}, {1.9f, 1}, {NAN, 0}, {INFINITY, INT_MAX}, {2147483648.0f, INT_MAX}, {-3e9f, INT_MIN}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ToInt(value), expected) << value;
        EXPECT_EQ(ToInt(double(value)), expected) << value;
    }
    // Half of 255 is 127.5, which is cut and not rounded.
    EXPECT_EQ(ScaleToByte(0.5f, 0, 1), 127);
    EXPECT_EQ(ScaleToByte(NAN, 0, 1), 0);
}

TEST(Maths, ColoursConvertBothWays)
{
    using Triple = std::array<int, 3>;
    const std::pair<Triple, Triple> cases[] = {{{0, 255, 255}, {255, 0, 0}},
                                               {{120, 255, 255}, {0, 255, 0}},
                                               {{240, 255, 128}, {0, 0, 128}},
                                               {{0, 0, 200}, {200, 200, 200}}};
    for (const auto& [hsv, rgb] : cases) {
        Triple result{};
        HsvToRgb(hsv[0], hsv[1], hsv[2], &result[0], &result[1], &result[2]);
        EXPECT_EQ(result, rgb);
        RgbToHsv(rgb[0], rgb[1], rgb[2], &result[0], &result[1], &result[2]);
        EXPECT_EQ(result, hsv);
    }

    Triple kept{1, 2, 3};
    // A hue of 360 is out of range, and the outputs keep their former values.
    HsvToRgb(360, 255, 255, &kept[0], &kept[1], &kept[2]);
    EXPECT_EQ(kept, (Triple{1, 2, 3}));
}

TEST(Random, SuccessiveLowBitsAreIndependent)
{
    // Elements take the x and y of a direction from two draws in a row, modulo small numbers.
    Random random(1);
    // With 16 equally likely pairs, 160000 rounds give 10000 each; draws that depend on each other
    // would favour some pairs.
    int pairs[4][4] = {};
    for (int i = 0; i < 160000; i++) {
        const int first = random.Below(4);
        pairs[first][random.Below(4)]++;
    }
    for (const auto& row : pairs)
        for (const int count : row)
            EXPECT_NEAR(count, 10000, 500); // five standard deviations
}
