/*
 * Checks the font, the drawing of text and icons, and the measuring of text. Glyphs are first
 * tested alone; DrawText is then compared with the same glyphs placed one by one, and outlined
 * text with several calls of DrawText. Control characters inside a text change its colour, so both
 * the drawing and the measuring tests mix them with letters, line breaks and zero bytes.
 */
#include "Pictures.h"
#include "graphics/Graphics.h"

#include <gtest/gtest.h>
#include <set>

using namespace std::string_view_literals;

TEST(Font, KeepsTheWidthsThatLayoutsRelyOn)
{
    // One hexadecimal digit for each code, 64 codes to a row: 'A' is code 65, the second digit of
    // the second row, and 6 pixels wide. Changing a glyph's width shifts what follows it in a
    // line.
    constexpr std::string_view HexWidths = "5555555555555555555555555555555553566763446645366566666666346666"
                                           "8666666664676877676667687674544635555545544546555545455655542464"
                                           "8CCACAAAAAAAC6AAAA8BBCC99999999999ABB8AAAA943355555555555433566A"
                                           "AAAAAAAAAAAAAAA9AAAAAAAA589AAAAABAAACAA6666566666666666666666666";
    for (int code = 0; code < 256; code++)
        EXPECT_EQ(Graphics::CharWidth(code), std::stoi(std::string(1, HexWidths[code]), nullptr, 16)) << code;
}

TEST(Font, EveryVisibleGlyphAndIconHasAPictureOfItsOwn)
{
    const PixelBuffer blank(16, 12);
    std::set<std::vector<Pixel>> seen;
    // The second member of emplace's result is true only if the set did not hold this picture yet.
    // Glyphs and icons share the set.
    const auto isNew = [&](const PixelBuffer& p) { return seen.emplace(p.Pixels().begin(), p.Pixels().end()).second; };

    for (int code = ' '; code < 256; code++) {
        PixelBuffer picture = Plain(16, 12, 0x010101);
        picture.SetGlyph(0, 0, code, 255, 255, 255, 255);
        EXPECT_TRUE(isNew(picture)) << code;
        EXPECT_EQ(std::ranges::count(picture.Pixels(), 0xFEFEFEu) > 0, code != ' ') << code;
    }
    // The last round goes one past Icon::Gradient. If that number draws nothing, its blank picture
    // can be new only when none of the icons before it was blank.
    for (int icon = 1; icon <= int(Icon::Gradient) + 1; icon++) {
        PixelBuffer picture = blank;
        picture.DrawIcon(0, 1, Icon(icon));
        EXPECT_TRUE(isNew(picture)) << icon;
    }
}

TEST(Font, UnpacksAGlyphAsItIsDrawn)
{
    PixelBuffer picture(7, FontHeight);
    // The result is the place for the next glyph: 1 plus the width 6 of the F.
    EXPECT_EQ(picture.BlendGlyph(1, 0, 'F', 255, 255, 255, 255), 7);
    EXPECT_EQ(Sketch(picture), "....... .#####. .#..... .#..... .####.. .#..... .#..... .#..... ....... .......");
}

TEST(Text, CodesChangeTheColour)
{
    // Each text ends in a rule, whose last pixel shows the colour.
    const std::pair<std::string, Pixel> cases[] = {
        {"", 0x102030},        {"\bo", 0xFFD820},          {"\bt\b?", 0x20AAFF},
        {"\x01", 0xEFDFCF},    {"\x01\br", 0x00FFFF},      {"\x01\x01\br", 0xFF0000},
        {"\br\x0E", 0x102030}, {"\x0F\xF0\n\b", 0xF00A08}, {"\bb\x0F\x01\x02\x03\x0E", 0x0000FF},
    };
    for (const auto& [codes, colour] : cases) {
        PixelBuffer picture(4, FontHeight);
        picture.DrawText(0, 0, codes + glyph::Rule, 0x10, 0x20, 0x30, 255);
        EXPECT_EQ(picture.At(3, 4), colour) << testing::PrintToString(codes);
    }
}

TEST(Text, BreaksLinesAndStopsAtAZeroByte)
{
    PixelBuffer drawn(30, 30), expected = drawn;
    // The sv suffix keeps the zero byte and the d behind it in the text, so that DrawText itself
    // has to stop there.
    EXPECT_EQ(drawn.DrawText(3, 2, "ab\nc\0d"sv, 255, 255, 255, 200), 3);
    EXPECT_EQ(drawn.DrawText(3, 2, "", 255, 255, 255, 200), 0);
    expected.BlendGlyph(3, 2, 'a', 255, 255, 255, 200);
    expected.BlendGlyph(8, 2, 'b', 255, 255, 255, 200);
    // The new line starts at the first x again and 12 pixels lower.
    expected.BlendGlyph(3, 14, 'c', 255, 255, 255, 200);
    EXPECT_EQ(drawn, expected);
}

TEST(Text, BlendsLikeItsGlyphsOneByOneOnAnyBackgroundAndAtAnyEdge)
{
    // A line that starts left of the picture and runs out on the right, changing colour halfway, and a line cut off at
    // the bottom; each alpha, the unusual ones included.
    const PixelBuffer background = Noise(34, 20);
    for (const int alpha : {0, 1, 100, 254, 255, 256, 300, -7}) {
        PixelBuffer drawn = background, expected = background;
        drawn.DrawText(-3, 2, "Wmg\brjQ&%\n#bd", 0x10, 0xE0, 0x70, alpha);
        int x = -3;
        for (const char code : std::string_view("Wmg"))
            x = expected.BlendGlyph(x, 2, code, 0x10, 0xE0, 0x70, alpha);
        for (const char code : std::string_view("jQ&%"))
            x = expected.BlendGlyph(x, 2, code, 0xFF, 0, 0, alpha);
        x = -3;
        // The red chosen on the first line stays in force after the line break.
        for (const char code : std::string_view("#bd"))
            x = expected.BlendGlyph(x, 2 + LineHeight, code, 0xFF, 0, 0, alpha);
        ASSERT_EQ(drawn, expected) << alpha;
    }
}

TEST(Text, OutlineIsFourDarkCopiesInAFixedOrderThatObeyTheCodes)
{
    // The copies overlap where the red F of one meets the dark a of another, so their order shows.
    const std::string text = "\brF\x0E"
                             "a";
    PixelBuffer drawn = Plain(16, 14, 0x808080), expected = drawn;
    drawn.DrawOutlinedText(2, 2, text, 0, 255, 0, 200);
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
        expected.DrawText(2 + dx, 2 + dy, text, 0, 0, 0, 120);
    expected.DrawText(2, 2, text, 0, 255, 0, 200);
    EXPECT_EQ(drawn, expected);
    EXPECT_GT(RedOf(drawn.At(1, 2)), GreenOf(drawn.At(1, 2))) << "the halo of the F is red too";
}

TEST(Text, ColourBarsMixLikeLightOnlyOnADarkBackground)
{
    PixelBuffer plain(10, 10), inverted(10, 10);
    plain.DrawIcon(0, 0, Icon::RenderOptions);
    inverted.DrawIcon(0, 0, Icon::RenderOptions, 255, true);
    // In this column the green bar lies over the red one.
    EXPECT_GT(RedOf(plain.At(3, 3)), 250);
    EXPECT_GT(GreenOf(plain.At(3, 3)), 250);
    EXPECT_EQ(RedOf(inverted.At(3, 3)), 0);
}

TEST(TextMetrics, MeasuresWithoutTheColourCodes)
{
    // TextWidth is one less than the sum of the widths and counts a line break as a glyph of 5:
    // "a\nbc" gives 4 * 5 - 1 = 19. TextSize takes the widest line, and adds 12 to the height for
    // each break, even one at the end. \x01 and \x0E count as 5 pixels each, while a colour code
    // cut short counts nothing.
    const struct {
        std::string_view text;
        int width;
        TextExtent size;
    } cases[] = {
        {"", -1, {0, 10}},        {"a", 4, {5, 10}},   {"a\nbc", 19, {10, 22}},   {"\bra\x0Fxyzb", 9, {10, 10}},
        {"\x0Fxy", -1, {0, 10}},  {"a\b", 4, {5, 10}}, {"\x01\x0E", 9, {10, 10}}, {"a\x0Fx\0zb"sv, 4, {5, 10}},
        {"\xE4\n", 16, {12, 22}},
    };
    for (const auto& [text, width, size] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Graphics::TextWidth(text), width);
        EXPECT_EQ(Graphics::TextSize(text), size);
    }
}

TEST(TextMetrics, ConvertsBetweenIndicesAndPoints)
{
    // The nearer edge of the letter decides: a is 5 wide, so 2 belongs to its left edge and 3 to
    // its right.
    EXPECT_EQ(Graphics::CharIndexAtX("abc", 2), 0);
    EXPECT_EQ(Graphics::CharIndexAtX("\brabc", 3), 1);
    EXPECT_EQ(Graphics::CharIndexAtX("abc", 99), 3);

    constexpr std::string_view Text = "ab\n\brcd";
    EXPECT_EQ(Graphics::PositionOfCharIndex(Text, 0), (TextPosition{0, 0, 1}));
    EXPECT_EQ(Graphics::PositionOfCharIndex(Text, 6), (TextPosition{5, 12, 2}));
    EXPECT_EQ(Graphics::PositionOfCharIndex(Text, 4), (TextPosition{10, 12, 2})) << "inside the code";

    // Height 10 still belongs to the first line, as the second starts at 12. Here the indices
    // count the colour code: 6 is the d, behind \b, r and c.
    EXPECT_EQ(Graphics::CharIndexAtPoint(Text, 3, 10), 1);
    EXPECT_EQ(Graphics::CharIndexAtPoint(Text, 3, 12), 6);
    EXPECT_EQ(Graphics::CharIndexAtPoint(Text, 99, 5), 5) << "right of the first line";
    EXPECT_EQ(Graphics::CharIndexAtPoint(Text, 0, 99), 7);
}
