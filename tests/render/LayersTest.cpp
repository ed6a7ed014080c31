/*
 * Renders small scenes and compares pixels, layer by layer: air, walls, gravity, trails, signs,
 * zoom and overlays. A test writes straight into the simulation's maps or the renderer's settings,
 * draws a frame and describes the result as rows of characters, where a legend names the colours
 * and a dot stands for one it does not list. The maps are indexed by row and then column, whereas
 * pixels are given as x and y, so the cell [2][3] with its 4 by 4 pixels starts at (12, 8).
 */
#include "RenderTest.h"
#include "render/WallIcons.h"

#include <climits>
#include <cmath>

using Layers = RenderTest;

TEST_F(Layers, AirDisplays)
{
    // A unit of pressure or speed is worth 255 / 8, truncated: 2, 4 and 6 give 63, 127 and 191,
    // and -9 is past the limit. Pressure wins over velocity when both are set. The heat mode hides
    // the pressure even while ambient heat is off, which leaves black.
    const struct {
        unsigned mode;
        float pressure;
        bool ambientHeat;
        Pixel expected;
    } cases[] = {
        {DISPLAY_AIRP, 4, false, MakePixel(127, 0, 0)},
        {DISPLAY_AIRP | DISPLAY_AIRV, -9, false, MakePixel(0, 0, 255)},
        {DISPLAY_AIRP | DISPLAY_AIRH, 4, false, 0},
        {DISPLAY_AIRV, 4, false, MakePixel(63, 127, 191)},
        {DISPLAY_AIRH, 4, true, MakePixel(0, 94, 178)},
        {DISPLAY_AIRC, 4, false, MakePixel(160, 88, 97)},
        {DISPLAY_AIRC, -20, false, MakePixel(97, 88, 255)},
    };
    sim.air.velocityX[2][3] = -2, sim.air.velocityY[2][3] = 6, sim.air.ambientHeat[2][3] = 290;
    for (const auto& test : cases) {
        sim.air.pressure[2][3] = test.pressure;
        sim.ambientHeatEnabled = test.ambientHeat;
        ren.SetDisplayModes({test.mode});
        Draw();
        EXPECT_EQ(Picture(12, 8, 4, 4, {{test.expected, '#'}}), "#### #### #### ####") << "case " << &test - cases;
    }
}

TEST_F(Layers, WallPatterns)
{
    const struct {
        int wall;
        bool powered;
        const char* picture;
    } cases[] = {
        {WL_FAN, false, "C.C. .... .C.C ...."},       {WL_LIQUID, false, "C.C. .... C.C. ...."},
        {WL_WALL, true, "CCCC CCCC CCCC CCCC"},       {WL_GRAVITY, false, "CGDD DCGD DDCG GDDC"},
        {WL_EWALL, false, "CCCC C.C. CCCC C.C."},     {WL_EWALL, true, ".... .C.C .... .C.C"},
        {WL_EHOLE, false, "C.C. .... C.C. ...."},     {WL_EHOLE, true, ".C.C CCCC .C.C CCCC"},
        {WL_CONDUCTIVE, true, "CMCM MMMM CMCM MMMM"}, {WL_FLOOD_MARK, true, ".... .... .... ...."},
    };
    ren.SetRenderModes({RENDER_BASC});
    for (const auto& test : cases) {
        // The flood mark is not a real wall, so the first type is used in its place rather than
        // reading beyond the table.
        const WallType& type = wallTypes[test.wall < WallTypeCount ? test.wall : 0];
        sim.wallMap[2][3] = test.wall;
        sim.electricityMap[2][3] = test.powered;
        // Without this, the glow of one case would still be there in the next.
        ren.ClearAccumulation();
        Draw();
        EXPECT_EQ(Picture(12, 8, 4, 4, {{type.colour, 'C'}, {0xAA9900, 'G'}, {0x202020, 'D'}, {0x808080, 'M'}}),
                  test.picture);
        // The glow grid takes x first, so (3, 2) is the cell [2][3].
        EXPECT_EQ(ren.fire.At(3, 2), test.powered ? type.glowColour : 0);
    }
}

TEST_F(Layers, BlobModeSoftensWallsButKeepsTheirHoles)
{
    ren.SetRenderModes({RENDER_BLOB});
    sim.wallMap[2][3] = WL_EHOLE;
    sim.electricityMap[2][3] = 1;
    sim.wallMap[20][20] = WL_CONDUCTIVE;
    Draw();
    // (11, 7) lies just outside the wall's corner and gets a faint halo, while (14, 10) is one of
    // the holes in its pattern and stays black.
    EXPECT_EQ(PixelAt(11, 7), 0x090909u);
    EXPECT_EQ(PixelAt(14, 10), 0u);

    // The halos come after the whole pattern, row by row, each in its pixel's colour: light grey, then mid grey.
    EXPECT_EQ(PixelAt(79, 80), 0x5E5E5Eu);
    EXPECT_EQ(PixelAt(81, 80), 0x8B8B8Bu);
}

TEST_F(Layers, StreamlinesEndAtASourceInAnotherRowAndColumn)
{
    for (auto& row : sim.air.velocityX)
        row.fill(8);
    sim.wallMap[10][10] = sim.wallMap[10][20] = WL_STREAMLINE;
    Draw();
    // Both lines run to the right edge: the second source lies in the first one's row and does not
    // end its line, so their brightness adds up from 0x3F to 0x7E. The picture ends at x = 611.
    EXPECT_EQ(PixelAt(60, 42), 0x3F3F3Fu);
    EXPECT_EQ(PixelAt(611, 42), 0x7E7E7Eu);
    EXPECT_EQ(PixelAt(612, 42), 0u);

    // The push downwards moves the line from y = 42 to y = 44, into the row of the new source.
    // That one differs in row and column, so the line stops there and x = 100 stays dark.
    sim.air.velocityY[10][15] = 8;
    sim.wallMap[10][20] = WL_NONE;
    sim.wallMap[11][20] = WL_STREAMLINE;
    Draw();
    EXPECT_EQ(PixelAt(70, 44), 0x3F3F3Fu);
    EXPECT_EQ(PixelAt(100, 44), 0u);
}

TEST_F(Layers, WallIcons)
{
    const auto row = [](int wall, int y) {
        const std::map<Pixel, char> legend = {{0x7F7F7F, '#'}, {0x232323, '#'}, {0xFE0000, 'r'}, {0x9F9F9F, 'f'},
                                              {0xFEED00, 'C'}, {0xA99800, 'G'}, {0x1F1F1F, 'D'}};
        // value() throws if there is no icon, so a missing one fails the test instead of being
        // read.
        return PictureOf(GenerateWallIcon(wall, 26, 14).value(), 0, y, 26, 1, legend);
    };
    EXPECT_EQ(row(WL_NONE, 2), "..#.#.#.#.#.##############");
    EXPECT_EQ(row(WL_NONE, 4), ".#.#.#.#.#rr.##rr#########");
    EXPECT_EQ(row(WL_NONE, 10), "..#.#.#.#rr.####rr########");
    EXPECT_EQ(row(WL_NONE, 11), ".............#############");
    EXPECT_EQ(row(WL_EWALL, 3), "#.#.#.#.##.#.#.#.#.#.#.#.#");
    EXPECT_EQ(row(WL_EHOLE, 2), "........##################");
    EXPECT_EQ(row(WL_GRAVITY, 3), "GDDCGDDCGDDCGDDCGDDCGDDCGD");
    EXPECT_EQ(row(WL_STREAMLINE, 13), std::string(26, 'f'));
    EXPECT_EQ(GenerateWallIcon(WL_STREAMLINE, 26, 14)->At(21, 10), 0xFEFEFEu);
    // Ids without an icon give an empty result, above the range as well as below it.
    EXPECT_FALSE(GenerateWallIcon(16, 26, 14));
    EXPECT_FALSE(GenerateWallIcon(-1, 26, 14));
}

TEST_F(Layers, GridOfAnySize)
{
    for (const int size : {1, -1}) {
        ren.gridSize = size;
        Draw();
        EXPECT_EQ(Picture(0, 0, 5, 2, {{0x1F1F1F, '-'}, {0x343434, '+'}}), "+---+ -...-");
    }
    // Times the cell size of 4, 1 << 30 no longer fits an int, and INT_MIN has no positive
    // counterpart. Just the lines along the top and the left edge remain, with their shared corner
    // counted once.
    for (const int size : {1 << 30, INT_MIN}) {
        ren.gridSize = size;
        Draw();
        EXPECT_EQ(LitPixels(), XRES + YRES - 1);
    }
}

TEST_F(Layers, FlashNeedsAnEffectMode)
{
    // Both counters give the same colour, so the brightness is capped.
    for (const int counter : {40, 1000}) {
        sim.flashCounter = counter;
        Draw();
        EXPECT_EQ(PixelAt(611, 383), MakePixel(35, 57, 91));
        EXPECT_EQ(LitPixels(), XRES * YRES);
    }
    // The counter is still at 1000 here; the choice of modes alone removes the flash.
    ren.SetRenderModes({RENDER_FIRE});
    Draw();
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Layers, GravityFieldAndZones)
{
    sim.gravity.fieldX[10][10] = 4;
    // A field that is not a number must draw nothing, which the count of 4 pixels below confirms.
    sim.gravity.fieldY[20][20] = NAN;
    ren.gravityFieldEnabled = true;
    Draw();
    // A field of 4 in the cell at x = 40 leaves four dots, two pixels apart, on the side away from
    // the pull.
    EXPECT_EQ(Picture(32, 40, 9, 1, {{0x4F4F4F, '#'}}), "#.#.#.#..");
    EXPECT_EQ(LitPixels(), 4);

    ren.gravityZonesEnabled = true;
    // Clears the whole mask so that a single cell can be told from its neighbours.
    Zero(sim.gravity.mask);
    sim.gravity.mask[0][0] = -1;
    Draw();
    EXPECT_EQ(Picture(0, 0, 5, 2, {{0x775D00, '#'}, {0x0F0F0F, '-'}}), "#---. -#--.");
}

TEST_F(Layers, LensingSplitsColoursAndAddsToTheScreen)
{
    ProbeLooks(PMODE_FLAT, 0xC08040);
    Put(100, 100, Probe);
    sim.gravity.fieldX[25][26] = sim.gravity.fieldX[25][27] = 8;
    // An absurdly strong field must not make the renderer read outside the picture.
    sim.gravity.fieldX[0][0] = 1e30f;
    ren.SetDisplayModes({DISPLAY_WARP});
    Draw();
    // The colours are fetched from 6, 7 and 8 pixels to the left, so the one lit pixel at x = 100
    // appears as red, green and blue at 106, 107 and 108.
    EXPECT_EQ(Picture(100, 100, 10, 1, {{0xC08040, '#'}, {0xC00000, 'r'}, {0x008000, 'g'}, {0x000040, 'b'}}),
              "#.....rgb.");
    // Composing again adds to what is there: 0xC0 and 0x80 double to the limit of 0xFF, and 0x40
    // becomes 0x80.
    ren.ComposeFrame();
    EXPECT_EQ(PixelAt(100, 100), 0xFFFF80u);
}

TEST_F(Layers, TrailsFadeByOneAFrame)
{
    ren.SetDisplayModes({DISPLAY_PERS});
    ProbeLooks(PMODE_FLAT, 0x800100);
    Put(100, 100, Probe);
    Draw();
    sim.DeletePartAt(100, 100);
    Draw();
    Draw();
    // After two frames without the particle, red has gone from 0x80 to 0x7E, while green went from
    // 1 to 0 and stayed there.
    EXPECT_EQ(PixelAt(100, 100), 0x7E0000u);
    EXPECT_EQ(LitPixels(), 1);
}

TEST_F(Layers, TrailsSwitchedOffInMidFrameAreNotKept)
{
    // The mode is switched off while the particle is being drawn, so this frame must not be stored
    // as a trail for the later one.
    ScriptProbeGraphics([&] { ren.RemoveDisplayMode(DISPLAY_PERS); });
    ren.SetDisplayModes({DISPLAY_PERS});
    Put(100, 100, Probe);
    Draw();
    sim.DeletePartAt(100, 100);
    ren.SetDisplayModes({DISPLAY_PERS});
    Draw();
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Layers, Signs)
{
    const auto show = [&](const Sign& sign) {
        sim.signs = {sign};
        // The background is nearly black rather than black, so that the filled box of a sign can
        // be told from untouched pixels.
        screen.FillRect(0, 0, ScreenWidth, ScreenHeight, 1, 1, 1, 255);
        ren.ComposeFrame();
    };
    const auto has = [&](Pixel colour) { return std::ranges::count(screen.Pixels(), colour) > 0; };
    const std::map<Pixel, char> legend = {{0xC0C0C0, '#'}, {0x010101, '-'}};

    // At y = 18 the box hangs below its point, with its top edge at 22; at y = 19 it stands above,
    // with its bottom edge at 15. The 99 is no known alignment and must still give a sign.
    show({"Hi", 100, 18, 99});
    EXPECT_EQ(Picture(99, 18, 5, 6, legend), "-#--- --#-- ---#- ----# -#### -#...");
    EXPECT_TRUE(has(0xFFFFFF));
    show({"{c:12|Hi}", 100, 19, Sign::Right});
    EXPECT_EQ(Picture(97, 14, 5, 6, legend), "...#- ####- #---- -#--- --#-- ---#-");
    EXPECT_TRUE(has(0x00BFFF));
    show({"", 100, 100, Sign::Left});
    EXPECT_FALSE(has(0xC0C0C0));
    // A sign far wider than the screen is clipped and must not run on into other rows.
    show({std::string(200, 'W'), 600, 100, Sign::Left});
    EXPECT_EQ(PixelAt(0, 90), 0x010101u);
    // The extreme position must not overflow into a visible box, whose black would show.
    show({"Far", INT_MAX, INT_MIN, Sign::Centre});
    EXPECT_FALSE(has(0));
}

TEST_F(Layers, ZoomWindow)
{
    ProbeLooks(PMODE_FLAT, 0xFFFFFF);
    Put(101, 100, Probe);
    ren.zoomEnabled = true;
    ren.zoomScopeX = ren.zoomScopeY = 100;
    ren.zoomWindowX = ren.zoomWindowY = 2;
    ren.zoomScopeSize = 2, ren.zoomFactor = 3;
    Draw();
    const std::map<Pixel, char> legend = {{0xC0C0C0, '#'}, {0xFFFFFF, 'o'}};
    // The lit pixel is the second in the scope, so it starts at 2 + 3 = 5 and fills 2 of its 3
    // pixels each way, which leaves a gap as grid. The window's frame runs from 0 to 8, around the
    // 6 pixels that start at 2.
    EXPECT_EQ(Picture(0, 0, 10, 5, legend), "#########. #.......#. #....oo.#. #....oo.#. #.......#.");
    EXPECT_EQ(Picture(99, 99, 4, 4, legend), "#### #.o# #..# ####");

    // A scope and window that reach far off the screen are clipped, and the left side of the frame
    // stays visible.
    ren.zoomScopeX = ren.zoomWindowY = -40;
    ren.zoomScopeSize = 1000;
    Draw();
    EXPECT_EQ(PixelAt(0, 200), 0xC0C0C0u);
}

TEST_F(Layers, OverlaysAndReadingBack)
{
    const std::map<Pixel, char> legend = {{0xC0C0C0, '#'}};
    ren.DrawContrastRect(-1, 1, 5, 4);
    // The dots alternate along the outline from its corner at x = -1, which is cut off, so the top
    // row starts with a gap.
    EXPECT_EQ(Picture(0, 1, 5, 4, legend), ".#.#. ..... ...#. #.#..");

    const unsigned char mask[] = {1, 0, 9, 0, 255, 1};
    ren.DrawContrastBitmap(mask, 610, 10, 3, 2);
    // Any value but zero marks a pixel, whatever its size. The third column would be x = 612,
    // outside the picture, and is dropped.
    EXPECT_EQ(Picture(610, 10, 3, 2, legend), "#.. .#.");

    ren.SampleColourAt(611, 11);
    EXPECT_EQ(ren.sampledColour, 0xC0C0C0u);
    // In memory this would be the same pixel as (611, 11), one row down and one screen width to
    // the left. It has to count as outside and give 0.
    ren.SampleColourAt(611 - ScreenWidth, 12);
    EXPECT_EQ(ren.sampledColour, 0u);

    const PixelBuffer frame = ren.DumpFrame();
    // The dump holds the picture without the rest of the wider screen.
    EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(XRES, YRES));
    EXPECT_EQ(frame.At(611, 11), 0xC0C0C0u);
}
