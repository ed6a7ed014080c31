#include "render/WallIcons.h"

#include "graphics/Glyphs.h"
#include "render/WallPatterns.h"

#include <cmath>

namespace {

void Put(Surface& icon, int x, int y, Pixel colour)
{
    icon.SetPixel(x, y, RedOf(colour), GreenOf(colour), BlueOf(colour), 255);
}

/// colourAt(x, y) gives a colour, or nothing to leave the pixel black.
template <typename ColourAt>
void Fill(Surface& icon, ColourAt colourAt)
{
    for (int y = 0; y < icon.height; y++)
        for (int x = 0; x < icon.width; x++)
            if (const std::optional<Pixel> colour = colourAt(x, y))
                Put(icon, x, y, *colour);
}

/// Shut on one side of a diagonal and open on the other.
void DrawSwitchedWall(Surface& icon, const WallType& type, bool openOnTheLeft)
{
    Fill(icon, [&](int x, int y) {
        const bool left = x < icon.width / 4 + y;
        return PatternOf(WL_EWALL, left == openOnTheLeft).ColourAt(x, y, type);
    });
}

/// A dotted and a solid wall, crossed out.
void DrawEraser(Surface& icon, const WallType& type)
{
    Fill(icon, [&](int x, int y) {
        const bool dot = y % 2 == 0 && x > 0 && (x + y / 2) % 2 == 1;
        return dot || x >= icon.width / 2 ? std::optional(type.colour) : std::nullopt;
    });
    for (int y = 3; y < (icon.width - 4) / 2; y++)
        for (const int x : {6 + y, 7 + y, 19 - y, 20 - y})
            Put(icon, x, y, 0xFF0000);
}

/// A source and its wavy line, in a frame.
void DrawStreamline(Surface& icon)
{
    icon.DrawRect(0, 0, icon.width, icon.height, 0x9F, 0x9F, 0x9F, 255);
    icon.SetGlyph(4, 2, glyph::Bullet, 255, 255, 255, 255);
    for (int x = icon.width / 3; x < icon.width; x++)
        Put(icon, x, int(std::cos(0.3 * x) * 3.9) + 7, 0xFFFFFF);
}

} // namespace

std::optional<PixelBuffer> GenerateWallIcon(int wall, int width, int height)
{
    if (wall < 0 || wall >= WallTypeCount)
        return std::nullopt;
    const WallType& type = wallTypes[wall];
    PixelBuffer icon(width, height);
    switch (wall) {
    case WL_NONE: DrawEraser(icon, type); break;
    case WL_EWALL:
    case WL_EHOLE: DrawSwitchedWall(icon, type, wall == WL_EHOLE); break;
    case WL_STREAMLINE: DrawStreamline(icon); break;
    default: Fill(icon, [&](int x, int y) { return PatternOf(wall, false).ColourAt(x, y, type); });
    }
    return icon;
}
