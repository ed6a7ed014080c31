/*
 * Checks pixel arithmetic and the drawing calls of a surface. The blending formula is tested first
 * on single pixels, and the faster runs are then held to the same results. Shapes are compared as
 * sketches, while images are compared with a picture built pixel by pixel. The remaining tests
 * cover clipping, extreme arguments and the redirection of drawing into another buffer.
 */
#include "Pictures.h"
#include "graphics/BlendRun.h"
#include "graphics/Graphics.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

/// The red, green, blue and alpha arguments of a drawing call.
#define WHITE 255, 255, 255, 255

TEST(Pixel, BlendsEachChannelOnItsOwn)
{
    const PixelBuffer colours = Noise(2, 255);
    for (int alpha = 0; alpha < 255; alpha++) {
        const Pixel under = colours.At(0, alpha), over = colours.At(1, alpha);
        // The weights add up to 255 but the shift divides by 256, so a blend loses a little even
        // between equal colours: white at alpha 0 gives 255 * 255 >> 8 = 254, the 0xFE below.
        // Alpha 255 is left out of the loop because it gives the new colour exactly.
        const auto mix = [&](auto channel) { return (channel(over) * alpha + channel(under) * (255 - alpha)) >> 8; };
        ASSERT_EQ(Blended(under, over, alpha), MakePixel(mix(RedOf), mix(GreenOf), mix(BlueOf))) << alpha;
    }
    EXPECT_EQ(Blended(0xFFFFFF, 0, 0), 0xFEFEFEu);
    EXPECT_EQ(Blended(0xFFFFFF, 0x123456, 255), 0x123456u);
}

TEST(Pixel, RunsBlendAsSinglePixelsDo)
{
    // Every alpha, in runs whose lengths leave every remainder after the pixels that go four at a time.
    const PixelBuffer colours = Noise(265, 1);
    const Pixel over = 0x5A0FF1;
    for (int alpha = 0; alpha < 255; alpha++)
        for (int length = 0; length < 10; length++) {
            std::vector<Pixel> run(&colours.At(alpha, 0), &colours.At(alpha, 0) + length);
            for (Pixel& pixel : run)
                pixel |= 0xFF000000; // the top byte is not a channel
            // The top byte is set in both colours, yet the results must equal those computed from
            // the three channels alone.
            BlendRun(run.data(), length, over | 0xFF000000, alpha);
            for (int n = 0; n < length; n++) {
                const Pixel under = colours.At(alpha + n, 0);
                const auto mix = [&](auto channel) {
                    return (channel(over) * alpha + channel(under) * (255 - alpha)) >> 8;
                };
                ASSERT_EQ(run[n], MakePixel(mix(RedOf), mix(GreenOf), mix(BlueOf))) << alpha << " " << n;
            }
        }
}

TEST(Pixel, RunsWithAnAlphaForEachPixelBlendAsSinglePixelsDo)
{
    // Every alpha, 255 included, in every place of a group of four and in the pixels left over after the groups.
    const PixelBuffer colours = Noise(263, 1);
    const Pixel over = 0xA1F00F;
    std::vector<std::uint8_t> alphas(263);
    for (int n = 0; n < 263; n++)
        alphas[n] = std::uint8_t(n * 7 % 256);
    std::vector<Pixel> run(&colours.At(0, 0), &colours.At(0, 0) + 263);
    BlendRun(run.data(), 263, over, alphas.data());
    for (int n = 0; n < 263; n++)
        ASSERT_EQ(run[n], Blended(colours.At(n, 0), over, alphas[n])) << n;
}

TEST(Pixel, AddsWithoutOverflowing)
{
    // Red would come to 299 and is held at 255. Green is (16 * 255 + 32 * 128) >> 8 = 31, or 0x1F.
    EXPECT_EQ(Added(0xC81000, 200, 32, 0, 128), 0xFF1F00u);
    EXPECT_EQ(Added(0, 1000, 255, 0, 255), 0xFFFE00u);
}

TEST(Surface, DrawsShapes)
{
    // Lines take two end points and include both, rectangles take a corner and a size, and circles
    // take a centre and two radii, so radii 3 and 2 fill the 7 by 5 picture. A zero height or a
    // negative radius draws nothing. FillRect from column -1 with width 3 leaves columns 0 and 1.
    // Lines that start far outside must still cross the picture where their slope takes them.
    const std::pair<std::function<void(Surface&)>, const char*> cases[] = {
        {[](Surface& s) { s.DrawLine(2, 1, 2, 1, WHITE); }, "....... ..#.... ....... ....... ......."},
        {[](Surface& s) { s.DrawLine(4, 2, 0, 0, WHITE); }, "#...... .##.... ...##.. ....... ......."},
        {[](Surface& s) { s.DrawLine(0, 4, 1, 0, WHITE); }, ".#..... .#..... #...... #...... #......"},
        {[](Surface& s) { s.DrawRect(4, 1, 4, 3, WHITE); }, "....... ....### ....#.. ....### ......."},
        {[](Surface& s) { s.DrawRect(1, 1, 3, 0, WHITE); }, "....... ....... ....... ....... ......."},
        {[](Surface& s) { s.FillRect(-1, 3, 3, 9, WHITE); }, "....... ....... ....... ##..... ##....."},
        {[](Surface& s) { s.FillCircle(3, 2, 3, 2, WHITE); }, "...#... .#####. ####### .#####. ...#..."},
        {[](Surface& s) { s.DrawCircle(3, 2, 3, 2, WHITE); }, "...#... .#####. ##...## .#####. ...#..."},
        {[](Surface& s) { s.DrawCircle(3, 2, 0, 1, WHITE); }, "....... ...#... ...#... ...#... ......."},
        {[](Surface& s) { s.FillCircle(3, 2, -2, 2, WHITE); }, "....... ....... ....... ....... ......."},
        // Far beyond the surface.
        {[](Surface& s) { s.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, WHITE); },
         "#...... .#..... ..#.... ...#... ....#.."},
        {[](Surface& s) { s.DrawLine(-2000000, -1000000, 2000000, 1000000, WHITE); },
         "#...... .##.... ...##.. .....## ......."},
        {[](Surface& s) { s.DrawRect(5, 3, INT_MAX, INT_MAX, WHITE); }, "....... ....... ....... .....## .....#."},
        {[](Surface& s) { s.FillCircle(0, 0, 1 << 20, 2, WHITE); }, "####### ####### #...... ....... ......."},
    };
    for (const auto& [draw, expected] : cases) {
        PixelBuffer picture(7, 5);
        draw(picture);
        EXPECT_EQ(Sketch(picture), expected);
    }
}

TEST(Surface, TranslucentOutlinesCoverNoPixelTwice)
{
    PixelBuffer picture(40, 20);
    picture.DrawRect(0, 0, 40, 20, 255, 0, 0, 128);
    picture.DrawCircle(20, 10, 15, 6, 255, 0, 0, 128);
    // One coat gives 255 * 128 >> 8 = 127, or 0x7F; a second on the same pixel would give 190. The
    // circle spans columns 5 to 35 and rows 4 to 16, so it does not touch the rectangle on the
    // border.
    for (Pixel pixel : picture.Pixels())
        ASSERT_TRUE(pixel == 0 || pixel == 0x7F0000) << pixel;
}

TEST(Surface, ClearRectSparesItsTopRowAndLeftColumn)
{
    PixelBuffer picture = Plain(5, 4, 0xFFFFFF);
    // The call names columns 1 to 3 and rows 0 to 2, but only columns 2 and 3 of rows 1 and 2 turn
    // black.
    picture.ClearRect(1, 0, 3, 3);
    EXPECT_EQ(Sketch(picture), "##### ##..# ##..# #####");
}

TEST(Surface, ContrastLineEndsAtTheEdgeOfTheField)
{
    Graphics g;
    g.At(0, 0) = 0xFFFFFF;
    // White turns to dark grey and black to light grey. The line is asked to run to ScreenWidth,
    // but column XRES must stay black.
    g.DrawContrastLine(0, 0, ScreenWidth, 0);
    EXPECT_EQ(g.At(0, 0), 0x404040u);
    EXPECT_EQ(g.At(XRES - 1, 0), 0xC0C0C0u);
    EXPECT_EQ(g.At(XRES, 0), 0u);
}

TEST(Surface, ClipsImagesOnEverySide)
{
    const PixelBuffer image = Noise(4, 3);
    for (int alpha : {100, 255})
        for (int y = -4; y <= 6; y++)
            for (int x = -5; x <= 6; x++) {
                PixelBuffer drawn = Plain(5, 5, 0x336699), expected = drawn;
                drawn.DrawImage(image, x, y, alpha);
                for (int i = 0; i < 12; i++) {
                    const Pixel p = image.pixels[i];
                    // Placing each pixel by itself, with i % 4 as column and i / 4 as row, makes
                    // the reference independent of how DrawImage clips.
                    expected.BlendPixel(x + i % 4, y + i / 4, RedOf(p), GreenOf(p), BlueOf(p), alpha);
                }
                ASSERT_EQ(drawn, expected) << x << ", " << y;
            }
}

TEST(Surface, AddsAnRgbaImageOnlyWhenItIsComplete)
{
    // Width and height come first, then four bytes a pixel, so 2 + 2 * 4 = 10 bytes are needed and
    // 9 draw nothing.
    const Bytes image = {2, 1, 9, 9, 9, 9, 200, 100, 0, 255};
    PixelBuffer picture(1, 1);
    picture.DrawRGBAImage(ByteView(image).first(9), -1, 0, 0.5f);
    EXPECT_EQ(picture.At(0, 0), 0u);
    // At x = -1 the second pixel lands on column 0. Half of its alpha 255 is 127, and 200 * 127 >>
    // 8 = 99.
    picture.DrawRGBAImage(image, -1, 0, 0.5f);
    EXPECT_EQ(picture.At(0, 0), MakePixel(99, 49, 0));
}

TEST(Surface, ExtremeArgumentsNeitherHangNorWriteOutside)
{
    constexpr int Side = 8;
    constexpr int Values[] = {INT_MIN, -70000, -1, 0, 3, Side, INT_MAX};
    PixelBuffer memory(Side, 3 * Side);
    // The surface is the middle third of the memory. The eight rows above and below it are a
    // margin in which a stray write shows.
    Surface s(&memory.At(0, Side), Side, Side);
    const PixelBuffer image = Noise(20, 20);
    for (int x : Values)
        for (int y : Values) {
            s.DrawImage(image, x, y, 255);
            s.DrawOutlinedText(x, y, "far\naway", WHITE);
            s.DrawIcon(x, y, Icon::Heat);
            for (int a : Values)
                for (int b : Values) {
                    for (auto shape : {&Surface::DrawLine, &Surface::DrawRect, &Surface::FillRect, &Surface::DrawCircle,
                                       &Surface::FillCircle})
                        (s.*shape)(x, y, a, b, WHITE);
                    s.ClearRect(x, y, a, b);
                }
        }
    // This clears the middle third alone, so what was written into the margins is still there for
    // the comparison.
    s.Clear();
    EXPECT_EQ(memory, PixelBuffer(Side, 3 * Side));
}

TEST(Graphics, RedirectLastsForItsScope)
{
    Graphics g;
    PixelBuffer panel(3, 2);
    {
        const Graphics::Redirect redirect(g, panel);
        g.FillRect(1, 0, 100, 1, WHITE);
    }
    // The redirect has ended with its scope, so this goes to the screen again. The expected frame
    // has just this pixel lit, which also proves that the rectangle drawn into the panel did not
    // reach the screen.
    g.BlendPixel(ScreenWidth - 1, ScreenHeight - 1, WHITE);
    EXPECT_EQ(Sketch(panel), ".## ...");

    PixelBuffer expected(ScreenWidth, ScreenHeight);
    expected.Pixels().back() = 0xFFFFFF;
    EXPECT_EQ(g.DumpFrame(), expected);
}
