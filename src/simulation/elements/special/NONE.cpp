// The eraser. No particle has this type: it marks free slots and empty pixels.

#include "graphics/PixelBuffer.h"
#include "simulation/elements/Elements.h"

namespace {

/// A red cross, of strokes two pixels wide.
PixelBuffer EraserIcon(int width, int height)
{
    PixelBuffer icon(width, height);
    for (int y = 3; y < (width - 4) / 2; y++)
        for (const int x : {y + 6, y + 7, 19 - y, 20 - y})
            if (icon.Contains(x, y))
                icon.At(x, y) = 0xFE0000;
    return icon;
}

} // namespace

Element_NONE::Element_NONE()
{
    Identifier = "DEFAULT_QX_NONE";
    Name = "";
    Description = "Erases particles.";
    Colour = 0x000000;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = 0;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Icon = EraserIcon;
}
