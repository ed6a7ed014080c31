/*
 * Lays out one sign from its display text, since the box is measured from that text, then clears
 * the area before framing it and writing inside; the stroke comes last.
 */
#include "render/SignDrawing.h"

#include "graphics/Surface.h"
#include "simulation/Sign.h"

void DrawSign(Surface& surface, const Sign& sign, const Simulation& sim)
{
    constexpr int Grey = 192;
    const std::string text = sign.GetDisplayText(sim);
    const Sign::Box box = sign.GetBounds(text);
    const Pixel ink = Sign::ParseLink(sign.text) ? 0x00BFFF : 0xFFFFFF;
    surface.ClearRect(box.x, box.y, box.width + 1, box.height);
    surface.DrawRect(box.x, box.y, box.width + 1, box.height, Grey, Grey, Grey, 255);
    surface.DrawText(box.x + 3, box.y + 3, text, RedOf(ink), GreenOf(ink), BlueOf(ink), 255);

    const int dx = sign.justification == Sign::Centre ? 0 : sign.justification == Sign::Right ? -1 : 1;
    // At y = 10 the stroke runs down, at y = 100 it runs up.
    const int dy = sign.y < 19 ? 1 : -1;
    for (int step = 0; step < 4; step++)
        surface.BlendPixel(sign.x + step * dx, sign.y + step * dy, Grey, Grey, Grey, 255);
}
