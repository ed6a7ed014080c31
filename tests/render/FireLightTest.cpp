/*
 * Checks the glow grid on its own: how light spreads when it fades, how the kernel turns a cell's
 * light into pixels, and how the result is cut off at the borders. Light is added to cells, and
 * the outcome is read from the grid or from a screen.
 */
#include "render/FireLight.h"

#include "common/Random.h"
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

TEST(FireLight, SpreadsInPlace)
{
    FireLight fire;
    fire.Add(10, 10, 0, 0, 200);
    fire.Add(10, 10, 0, 0, 200);
    fire.Fade();
    // Cells are updated row by row and feed the later ones. The values fit a cap of 255, weights
    // of 8 for the cell and 1 for each neighbour, a division by 16 and a loss of 4. So (9, 9) gets
    // 255 / 16 - 4 = 11, and (10, 9) gets (255 + 11) / 16 - 4 = 12.
    EXPECT_EQ(fire.At(9, 9), 11u);
    EXPECT_EQ(fire.At(10, 9), 12u);
    EXPECT_EQ(fire.At(11, 9), 12u);
    EXPECT_EQ(fire.At(9, 10), 13u);
    EXPECT_EQ(fire.At(10, 10), 126u);
}

TEST(FireLight, ShinesThroughTheKernel)
{
    const auto blueAt = [](float intensity, int light, int offset) {
        Graphics screen;
        FireLight fire;
        fire.BuildKernel(intensity);
        fire.Add(10, 10, 0, 0, light);
        fire.Shine(screen);
        return int(screen.At(36 + offset, 36 + offset));
    };
    EXPECT_EQ(blueAt(1, 255, 0), 0);
    EXPECT_EQ(blueAt(1, 255, 3), 255 * 75 >> 8);
    EXPECT_EQ(blueAt(1, 255, 5), 255 * 193 >> 8);
    EXPECT_EQ(blueAt(1, 255, 6), 255 * 193 >> 8);
    // 64 * 2 * 193 >> 8 is 96, so a kernel weight may exceed 255, while the sum on the screen may
    // not.
    EXPECT_EQ(blueAt(2, 64, 5), 96);
    EXPECT_EQ(blueAt(2, 200, 5), 255);
    EXPECT_EQ(blueAt(-1, 200, 5), 0);
}

TEST(FireLight, ShinesAtTheEdgeExactlyAsInside)
{
    Random random(3);
    for (int round = 0; round < 50; round++) {
        Graphics screen;
        FireLight fire;
        const Pixel ground = random.Next(), light = random.Next();
        screen.FillRect(0, 0, ScreenWidth, ScreenHeight, RedOf(ground), GreenOf(ground), BlueOf(ground), 255);
        fire.Add(0, 0, RedOf(light), GreenOf(light), BlueOf(light));
        // The two cells are too far apart to light each other's corner.
        fire.Add(XCELLS - 1, YCELLS - 1, RedOf(light), GreenOf(light), BlueOf(light));
        fire.Shine(screen);
        // Nine pixels from the last cell's corner reach past the picture and past the end of the
        // kernel, so a wrongly cut or wrapped glow would show up.
        for (int y = 0; y < 9; y++)
            for (int x = 0; x < 9; x++)
                ASSERT_EQ(screen.At(x, y), screen.At(XRES - CELL + x, YRES - CELL + y));
    }
}
