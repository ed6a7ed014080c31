// Draws every glyph and icon of the font, and some sentences, into a PNG file.

#include "PictureProgram.h"
#include "common/Text.h"
#include "graphics/Graphics.h"

namespace {

// Sizes are in pixels before magnification; the finished sheet is 1128 by 640.
constexpr int SheetWidth = 564, SheetHeight = 320, Magnification = 2;
constexpr int Margin = 8, CellSize = 17;

// A hex escape takes in every hex digit that follows, so the space in "\x9E Centre" also keeps the
// "Ce" out of it.
constexpr std::string_view Sentences = "The quick brown fox jumps over the lazy dog.\n"
                                       "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS!\n"
                                       "Sphinx of black quartz, judge my vow; why wait?\n"
                                       "\bgHeavy particles. Meltable. Conducts electricity.\n"
                                       "\boWATR, Temp: 22.00 C, Pressure: -0.35 (#14967)\n"
                                       "\btfor i = 1, 80 do t[i] = {x = i * 2 / 3 + n % 4} end\n"
                                       "\blIllegal value \"1lI|0O\" in <user@host> & 'it' ~$5^2\n"
                                       "\bwDUST STNE BCOL PLUT NEUT QRTZ VIBR GLOW\n"
                                       "\x96 Prev  Next \x95  \x9D Left  \x9E Centre  \x9F Right\n"
                                       "\x8D\x8D\x8D\x8D\x8D\x8D  \x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F  \br12. \x8E REC";

// Lays the codes out by their hexadecimal digits: the row is the high one, the column the low one.
// With the label column the table is 17 cells wide, so from x = 8 it ends at 297, just short of
// the right column at 300.
void DrawGlyphTable(Surface& sheet, int x, int y)
{
    // Starting at row 2 leaves out the control codes 0 to 31.
    constexpr int Columns = 16, FirstRow = 2;
    for (int column = 0; column < Columns; column++)
        sheet.DrawText(x + (column + 1) * CellSize, y, Format("%X", column), 32, 170, 255, 255);
    for (int row = FirstRow; row < Columns; row++) {
        // Moves down before drawing, so the first row lands below the column headings.
        y += CellSize - 2;
        sheet.DrawText(x, y, Format("%X0", row), 32, 170, 255, 255);
        for (int column = 0; column < Columns; column++) {
            // Row 4, column 1 is code 65, the letter A, at x + 34.
            const int left = x + (column + 1) * CellSize, code = row * Columns + column;
            // The box shows the width that the font gives the glyph, even for a blank one. It has
            // to be drawn first, or it would cover the glyph.
            sheet.FillRect(left, y, Graphics::CharWidth(code), FontHeight, 24, 24, 32, 255);
            sheet.BlendGlyph(left, y, code, 255, 255, 255, 255);
        }
    }
}

/// Each icon on a dark button, and below that on a light one.
void DrawIcons(Surface& sheet, int x, int y)
{
    constexpr int PerRow = 18, Pitch = 30;
    // Draws icons 1 up to and including `Gradient`; value 0 is skipped. An icon numbered after
    // `Gradient` would not appear.
    for (int index = 0; index < int(Icon::Gradient); index++) {
        // Index 20 goes to column 2 of the second row: left is x + 60 and top is y + 38.
        const int left = x + index % PerRow * Pitch, top = y + index / PerRow * (2 * CellSize + 4);
        sheet.DrawText(left + CellSize + 1, top + 3, NumberToString(index + 1), 128, 128, 128, 255);
        sheet.DrawRect(left, top, CellSize, CellSize - 1, 200, 200, 200, 255);
        sheet.DrawIcon(left + 3, top + 4, Icon(index + 1));
        sheet.FillRect(left, top + CellSize, CellSize, CellSize - 1, 255, 255, 255, 255);
        sheet.DrawIcon(left + 3, top + CellSize + 4, Icon(index + 1), 255, true);
    }
}

void DrawMenuButtons(Surface& sheet, int x, int y)
{
    using namespace glyph;
    for (char code : {Walls, Electronics, PoweredMaterials, Alert, Force, Explosives, Gases, Drop, Powders, Solids,
                      Radioactive, Star, GameOfLife, Tools, Decoration, Magnifier}) {
        sheet.DrawRect(x, y, 15, 15, 200, 200, 200, 255);
        // Centres the glyph in the 16-pixel step: one that is 10 wide starts 3 in. The sixteen
        // steps take 256 pixels, which from 300 end exactly at the right margin.
        sheet.BlendGlyph(x + (16 - Graphics::CharWidth(code)) / 2, y + 2, code, 255, 255, 255, 255);
        x += 16;
    }
}

/// The pictures that tools and save tiles put together from two or more glyphs.
void DrawLayeredPictures(Surface& sheet, int x, int y)
{
    using namespace glyph;
    // In each pair the fill goes below the outline at the same place, so only the outline's result
    // moves `x` on.
    sheet.BlendGlyph(x, y, SignFill, 32, 64, 128, 255);
    x = sheet.BlendGlyph(x, y, Sign, 255, 255, 255, 255) + Margin;
    sheet.BlendGlyph(x, y, PipetteFill, 100, 180, 255, 255);
    x = sheet.BlendGlyph(x, y, Pipette, 255, 255, 255, 255) + Margin;
    sheet.BlendGlyph(x, y, PadlockFill, 212, 151, 81, 255);
    x = sheet.BlendGlyph(x, y, Padlock, 255, 255, 255, 255) + Margin;
    // The calendar has no fill glyph here, so a white rectangle serves as its page.
    sheet.FillRect(x + 1, y + 1, 7, 8, 255, 255, 255, 255);
    x = sheet.BlendGlyph(x, y, Calendar, 200, 100, 80, 255) + Margin;

    std::string score = "-";
    for (int digit = 0; digit < 10; digit++)
        score += char(ScoreDigitZero + digit);
    // Builds one layer of the box to suit the score's length. The 11 characters of "-" and ten
    // digits give a start, ten middles, an end and an edge.
    const auto box = [&](char start, char middle, char end, char edge) {
        return start + std::string(score.size() - 1, middle) + end + edge;
    };
    // Fill, frame and digits are painted in this order, each over the last.
    sheet.DrawText(x, y, box(ScoreFillStart, ScoreFillMiddle, ScoreFillEnd, ScoreFillEdge), 16, 72, 16, 255);
    sheet.DrawText(x, y, box(ScoreFrameStart, ScoreFrameMiddle, ScoreFrameEnd, ScoreFrameEdge), 192, 192, 192, 255);
    sheet.DrawText(x + 3, y, score, 255, 255, 255, 255);
}

// Places every part by hand on the unmagnified sheet, so a part that grows may run into its
// neighbour.
PixelBuffer DrawSheet()
{
    constexpr int RightColumn = 300;
    PixelBuffer sheet(SheetWidth, SheetHeight);
    DrawGlyphTable(sheet, Margin, Margin);
    sheet.DrawText(RightColumn, 22, Sentences, 255, 255, 255, 255);
    // The strip must precede the black text that lies on it.
    sheet.FillRect(RightColumn, 148, SheetWidth - RightColumn - Margin, 16, 255, 255, 255, 255);
    sheet.DrawText(RightColumn + 3, 151, "Dark on light: Find & open a simulation", 0, 0, 0, 255);
    DrawMenuButtons(sheet, RightColumn, 176);
    DrawLayeredPictures(sheet, RightColumn, 204);
    DrawIcons(sheet, Margin, 240);
    // Enlarging comes last, so all the coordinates above stay in single font pixels.
    sheet.Resize(SheetWidth * Magnification, SheetHeight * Magnification);
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // Hands over the function itself, not a finished sheet.
    return RunPictureProgram(argc, argv, DrawSheet);
}
