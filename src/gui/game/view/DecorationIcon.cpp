/*
 * Paints a small picture for a decoration mode. The icon is first filled with the paint colour,
 * then the mode's own drawing goes over part or all of it.
 */
#include "gui/game/view/DecorationIcon.h"

#include "gui/game/widgets/ToolButton.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

void Fill(PixelBuffer& icon, Pixel colour)
{
    std::ranges::fill(icon.Pixels(), colour);
}

/// Two pixels thick, in a colour that shows on the paint.
void DrawCross(PixelBuffer& icon, ui::Colour paint)
{
    constexpr ui::Point Corner{9, 3};
    constexpr int Side = 8;
    // Moves each channel about half its range away, so the cross stands out on any paint: 0
    // becomes 127, 200 becomes 71 and 255 becomes 126.
    const auto opposite = [](int channel) { return (channel + 127) % 256; };
    for (int row = 0; row < Side; row++)
        for (const int column : {row, row + 1, Side - 1 - row, Side - row})
            icon.SetPixel(Corner.x + column, Corner.y + row, opposite(paint.red), opposite(paint.green),
                          opposite(paint.blue), 255);
}

/// Green running into teal.
void DrawSmudge(PixelBuffer& icon)
{
    constexpr Pixel Full = 255 * 255, PerColumn = 5 * 255;
    for (int x = 0; x < icon.width; x++) {
        // Scaled by 255 so that the second byte is the green value: column 0 gives 65025, a green
        // of 254, and column 10 gives 52275, a green of 204. Past column 51 the level would drop
        // below zero.
        const Pixel level = Full - PerColumn * Pixel(x);
        for (int y = 0; y < icon.height; y++)
            icon.At(x, y) = (2 * Full - level) >> 8 | (level & ~0xFFu);
    }
}

void DrawOperator(PixelBuffer& icon, char sign, int y, ui::Colour paint)
{
    Fill(icon, 0x313131);
    icon.AddGlyph(11, y, sign, paint.red, paint.green, paint.blue, 255);
}

} // namespace

PixelBuffer MakeDecorationIcon(int mode, ui::Colour paint)
{
    PixelBuffer icon(ToolButton::IconSize.x, ToolButton::IconSize.y);
    Fill(icon, Dimmed(paint.red, paint.green, paint.blue, paint.alpha));
    // A mode without a case keeps the plain fill.
    switch (mode) {
    case DECO_CLEAR: DrawCross(icon, paint); break;
    case DECO_SMUDGE: DrawSmudge(icon); break;
    case DECO_ADD: DrawOperator(icon, '+', 4, paint); break;
    case DECO_SUBTRACT: DrawOperator(icon, '-', 4, paint); break;
    case DECO_MULTIPLY: DrawOperator(icon, 'x', 3, paint); break;
    case DECO_DIVIDE: DrawOperator(icon, '/', 4, paint); break;
    }
    return icon;
}
