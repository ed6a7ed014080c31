/*
 * Checks the shapes of brushes, their scaling, their outlines and the loading of brush files.
 * Masks and drawn outlines are both turned into rows of text, so that a shape can be read in the
 * test itself. PictureOf reads the mask of a brush, while Drawn runs a drawing function on a fresh
 * screen and reads back its corner. Several tests change the radius of a brush already in use,
 * because mask and outline have to follow it.
 */
#include "gui/game/brushes/BitmapBrush.h"
#include "gui/game/brushes/BrushList.h"
#include "render/Renderer.h"
#include "support/ScratchDirectory.h"

#include <gmock/gmock.h>

namespace {

/// The rows, joined by blanks.
template <class Predicate>
std::string Picture(int width, int height, Predicate set)
{
    std::string picture;
    for (int y = 0; y < height; y++) {
        picture += y ? " " : "";
        for (int x = 0; x < width; x++)
            picture += set(x, y) ? '#' : '.';
    }
    return picture;
}

std::string PictureOf(const Brush& brush)
{
    const BrushMask& mask = brush.GetMask();
    return Picture(mask.Width(), mask.Height(), [&](int x, int y) { return mask.Covers(x, y); });
}

/// The pixels of the top left 5 x 5 that were given their contrast exactly once.
template <class Draw>
std::string Drawn(Draw draw)
{
    Graphics graphics;
    Renderer renderer(&graphics, nullptr);
    draw(renderer);
    return Picture(5, 5, [&](int x, int y) { return graphics.At(x, y) == Contrasting(0); });
}

TEST(Brush, Shapes)
{
    // A radius r gives a side of 2r + 1, so {1, 0} is 3 by 1 and {3, 2} is 7 by 5.
    EXPECT_EQ(PictureOf(Brush({1, 0})), "###");
    EXPECT_EQ(PictureOf(EllipseBrush({0, 0})), "#");
    EXPECT_EQ(PictureOf(EllipseBrush({0, 1})), "# # #");
    EXPECT_EQ(PictureOf(EllipseBrush({3, 2})), "...#... .#####. ####### .#####. ...#...");
    EXPECT_EQ(PictureOf(TriangleBrush({2, 2})), "..#.. ..#.. .###. .###. #####");
    EXPECT_EQ(PictureOf(TriangleBrush({1, 0})), "###");
}

TEST(Brush, RadiiAreHeldToTheirRange)
{
    EllipseBrush brush({4, 4});
    // Each axis is held to 0 to 1024 by itself, so -5 becomes 0 and the huge height 1024.
    brush.SetRadius({-5, 2'000'000'000});
    EXPECT_EQ(brush.GetRadius(), ui::Point(0, 1024));
    // The centre of the mask is at (1024, 1024). Twice 724 squared is 1048352, within 1024 squared
    // = 1048576, while twice 725 squared is 1051250.
    brush.SetRadius({1024, 1024});
    // 724 is the last whole number below 1024 / sqrt(2).
    EXPECT_TRUE(brush.GetMask().Covers(1024 + 724, 1024 + 724));
    EXPECT_FALSE(brush.GetMask().Covers(1024 + 725, 1024 + 725));
}

TEST(Brush, ABitmapIsPaddedToAnOddSideAndScaled)
{
    // Two by two bytes get an empty third column and row, since a brush needs a middle pixel. At
    // its own size the bitmap counts 128 as set and 127 as empty.
    BitmapBrush brush(Bytes{255, 127, 128, 255}, 2);
    EXPECT_EQ(PictureOf(brush), "#.. ##. ...");
    // Samples lie at 0, 0.6, 1.2, 1.8 and 2.4, and must exceed 128.
    brush.SetRadius({2, 1});
    EXPECT_EQ(PictureOf(brush), "#.... .##.. .....");
    // Going back to the first size gives the first shape, so scaling must start from the original
    // bitmap and not from the last mask.
    brush.SetRadius({1, 1});
    EXPECT_EQ(PictureOf(brush), "#.. ##. ...");

    // At 41 of 123 the sample lies at 0.99999994, and one step on it rounds to 2: the value there is the mean of the
    // outer rows and columns, all set, while its neighbours fall between a set and an empty pixel.
    BitmapBrush corners(Bytes{255, 0, 255, 0, 0, 0, 255, 0, 255}, 3);
    corners.SetRadius({61, 61});
    EXPECT_TRUE(corners.GetMask().Covers(41, 41));
    for (const ui::Point neighbour : {ui::Point(40, 41), ui::Point(42, 41), ui::Point(41, 40), ui::Point(41, 42)})
        EXPECT_FALSE(corners.GetMask().Covers(neighbour.x, neighbour.y)) << neighbour.x << ", " << neighbour.y;
}

TEST(Brush, OutlinesTouchEachPixelOnceAndFollowTheSize)
{
    Brush brush({1, 1});
    const auto outline = [&](Renderer& renderer) { brush.DrawOutline(renderer, {2, 2}); };
    EXPECT_EQ(Drawn(outline), "..... .###. .#.#. .###. .....");
    // The outline was already drawn for the old radius, and must now be that of a brush of 5 by 1.
    brush.SetRadius({2, 0});
    EXPECT_EQ(Drawn(outline), "..... ..... ##### ..... .....");

    const auto box = [](ui::Point a, ui::Point b) {
        return Drawn([&](Renderer& renderer) { Brush::DrawRectOutline(renderer, a, b); });
    };
    // The corners may come in any order. When the box is one pixel wide or high its opposite sides
    // coincide, and a pixel drawn for both would no longer have the contrast that Drawn looks for.
    EXPECT_EQ(box({3, 0}, {0, 2}), "####. #..#. ####. ..... .....");
    EXPECT_EQ(box({1, 3}, {1, 0}), ".#... .#... .#... .#... .....");
    EXPECT_EQ(box({1, 1}, {1, 1}), "..... .#... ..... ..... .....");
    // The cross leaves its middle pixel free.
    EXPECT_EQ(Drawn([](Renderer& renderer) {
                  Brush::DrawFillCursor(renderer, {2, 2});
              }),
              "..#.. ..#.. ##.## ..#.. ..#..");
}

TEST(Brush, OnlySquareFilesBecomeBrushes)
{
    ScratchDirectory directory;
    // 25 bytes make 5 by 5 and thus radius 2, while 24 are no square. The four bytes in other.txt
    // would be one, but the file is passed over for its ending.
    PutFile("Brushes/good.qxb", std::string(25, '\xFF'));
    PutFile("Brushes/odd.qxb", std::string(24, '\xFF'));
    PutFile("Brushes/empty.qxb", "");
    PutFile("Brushes/other.txt", "1234");

    // Capturing has to start before the list is built, as the messages are printed during loading.
    testing::internal::CaptureStdout();
    const auto brushes = BuildBrushList();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(testing::HasSubstr("Brushes: Skipping Brushes/odd.qxb. Invalid bitmap size\n"),
                      testing::HasSubstr("Brushes: Skipping Brushes/empty.qxb. Could not open\n")));
    // Three brushes are there without any file, so the one that loads has index 3.
    ASSERT_EQ(brushes.size(), 4u);
    EXPECT_EQ(brushes[3]->GetRadius(), ui::Point(2, 2));
}

} // namespace
