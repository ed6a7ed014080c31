/*
 * Paints the layers of a frame that come from the cell grid or cover the whole picture, straight
 * into the renderer's surface. Layers with a setting return at once when it is off; those based on
 * cells walk the grid through ForEachCell and turn the simulation's values into colours. What is
 * already in the picture matters: the air colours overwrite it, other layers blend with it or add
 * to it, and the zoom window magnifies only what was drawn before it.
 */
#include "graphics/Clip.h"
#include "render/HeatColours.h"
#include "render/Renderer.h"
#include "render/SignDrawing.h"
#include "render/Spot.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FrameGrey = 192;

template <typename Visit>
void ForEachCell(Visit visit)
{
    for (int cellY = 0; cellY < YCELLS; cellY++)
        for (int cellX = 0; cellX < XCELLS; cellX++)
            visit(cellX, cellY);
}

/// The air in one cell.
struct Weather {
    float speedX, speedY; ///< not negative
    float pressure, heat;
};

int Level(float value, float full)
{
    return ScaleToByte(value, 0, full);
}

Pixel PressureColour(const Weather& air)
{
    // At most one of the two arguments is positive, so high pressure goes to red and low pressure
    // to blue.
    return MakePixel(Level(air.pressure, 8), 0, Level(-air.pressure, 8));
}

Pixel VelocityColour(const Weather& air)
{
    return MakePixel(Level(air.speedX, 8), Level(air.pressure, 8), Level(air.speedY, 8));
}

/// Dimmed, so that particles of the same temperature stand out.
Pixel AmbientHeatColour(const Weather& air)
{
    const Pixel colour = HeatColour(air.heat);
    return MakePixel(int(0.7 * RedOf(colour)), int(0.7 * GreenOf(colour)), int(0.7 * BlueOf(colour)));
}

/// Wind as grey, tinted red by high pressure and blue by low.
Pixel CombinedColour(const Weather& air)
{
    // The smaller divisor weighs more: of two equally strong winds, the horizontal one comes out
    // greener and the vertical one more purple. The sums can pass 255, hence the limits below.
    const int redAndBlue = Level(air.speedX, 24) + Level(air.speedY, 20);
    const int green = Level(air.speedX, 20) + Level(air.speedY, 24);
    return MakePixel(std::min(redAndBlue + Level(air.pressure, 16), 255), std::min(green, 255),
                     std::min(redAndBlue + Level(-air.pressure, 16), 255));
}

// The colour function is a template argument, so the choice of display is made once and not for
// each cell. Every pixel of the cell is overwritten.
template <Pixel ColourOf(const Weather&)>
void PaintAir(Surface vid, const Air& air)
{
    ForEachCell([&](int x, int y) {
        const Pixel colour = ColourOf(
            {std::abs(air.velocityX[y][x]), std::abs(air.velocityY[y][x]), air.pressure[y][x], air.ambientHeat[y][x]});
        for (int row = 0; row < CELL; row++)
            std::fill_n(&vid.At(x * CELL, y * CELL + row), CELL, colour);
    });
}

/// Where, along one axis, a pixel takes each channel from: gravity bends blue light the most.
struct Refraction {
    int red, green, blue;
    bool inField;
};

/// For the four columns, or rows, of a cell.
std::array<Refraction, CELL> Refract(int cell, float gravity, int fieldSize)
{
    std::array<Refraction, CELL> refractions;
    for (int offset = 0; offset < CELL; offset++) {
        const float centre = float(cell * CELL + offset) + 0.5f;
        // For offset 0 of cell 10 and a gravity of 8.4, the centre is 40.5: red comes from 34.2,
        // green from 33.15 and blue from 32.1, each then made whole.
        const int red = ToInt(centre - 0.75f * gravity), blue = ToInt(centre - gravity);
        // Green lies between the other two.
        const bool inField = std::min(red, blue) > 0 && std::max(red, blue) < fieldSize;
        refractions[offset] = {red, ToInt(centre - 0.875f * gravity), blue, inField};
    }
    return refractions;
}

} // namespace

void Renderer::DrawAir()
{
    // Tested ahead of the choice below, so without ambient heat this mode draws nothing at all. If
    // several modes are set, the first in the chain wins.
    if (displayMode & DISPLAY_AIRH && !sim->ambientHeatEnabled)
        return;
    if (displayMode & DISPLAY_AIRP)
        PaintAir<PressureColour>(vid, sim->air);
    else if (displayMode & DISPLAY_AIRV)
        PaintAir<VelocityColour>(vid, sim->air);
    else if (displayMode & DISPLAY_AIRH)
        PaintAir<AmbientHeatColour>(vid, sim->air);
    else if (displayMode & DISPLAY_AIRC)
        PaintAir<CombinedColour>(vid, sim->air);
}

void Renderer::DrawGravityField()
{
    if (!gravityFieldEnabled)
        return;
    ForEachCell([&](int cellX, int cellY) {
        constexpr float Negligible = 0.001f, BeyondWhite = 512;
        const float pullX = sim->gravity.fieldX[cellY][cellX], pullY = sim->gravity.fieldY[cellY][cellX];
        if (std::abs(pullX) <= Negligible && std::abs(pullY) <= Negligible)
            return;
        // Limited while still a float, so that a huge pull cannot overflow the conversion to int.
        // Pulls of 1 and 0.5 give a grey of 30.
        const int grey = ToInt(std::min((std::abs(pullX) + std::abs(pullY)) * 20, BeyondWhite));
        // Four dots lead away from the cell's top left corner, against the sign of the field: a
        // pull of 8 along x puts them 4, 8, 12 and 16 pixels to the left. A dot for which
        // Spot::Rounded gives nothing is skipped.
        for (const float reach : {0.5f, 1.0f, 1.5f, 2.0f})
            if (const auto dot =
                    Spot::Rounded(float(cellX * CELL) - reach * pullX, float(cellY * CELL) - reach * pullY))
                vid.AddPixel(dot->x, dot->y, grey, grey, grey, 255);
    });
}

void Renderer::DrawGrid()
{
    // A spacing of zero would keep the loops below from ever advancing.
    if (!gridSize)
        return;
    constexpr int Grey = 100, Alpha = 80;
    const Wide spacing = std::abs(Wide(gridSize)) * CELL;
    for (Wide y = 0; y < YRES; y += spacing)
        vid.FillRect(0, int(y), XRES, 1, Grey, Grey, Grey, Alpha);
    for (Wide x = 0; x < XRES; x += spacing)
        vid.FillRect(int(x), 0, 1, YRES, Grey, Grey, Grey, Alpha);
}

void Renderer::DrawFire()
{
    if (!(renderMode & FIREMODE))
        return;
    // The light is shown before it fades, so what was fed this frame appears at full strength.
    // With the fire modes off neither call is made, and the stored light stays as it is.
    fire.Shine(vid);
    fire.Fade();
}

void Renderer::DrawFlash()
{
    // The cap keeps the tint within bounds: at 40 or more it is (100, 160, 255) with alpha 92, and
    // smaller counters give a fainter one.
    const int strength = std::min(sim->flashCounter, 40);
    if (strength > 0 && renderMode & EFFECT)
        vid.FillRect(0, 0, XRES, YRES, int(2.5 * strength), int(1.5 * strength + 100), 255,
                     int(2.318181818181818 * strength));
}

void Renderer::DrawGravityZones()
{
    if (!gravityZonesEnabled)
        return;
    ForEachCell([&](int cellX, int cellY) {
        constexpr Pixel Stripe = 0xFFC800, Ground = 0x202020;
        if (!sim->gravity.mask[cellY][cellX])
            return;
        for (int y = 0; y < CELL; y++)
            for (int x = 0; x < CELL; x++) {
                Pixel& pixel = vid.At(cellX * CELL + x, cellY * CELL + y);
                // One diagonal per cell, which joins those of diagonally adjacent cells into long
                // stripes. Blending lets the picture beneath show through.
                pixel = Blended(pixel, x == y ? Stripe : Ground, 120);
            }
    });
}

void Renderer::DrawSigns()
{
    for (const Sign& sign : sim->signs)
        if (!sign.text.empty())
            DrawSign(vid, sign, *sim);
}

void Renderer::DrawGravityLensing(const Surface& picture)
{
    // Surface is a view, so drawing on the copy changes the pixels of `vid`. `picture` must have
    // pixels of its own, or light already shifted would be read again.
    Surface screen = vid;
    const Surface source = picture;
    ForEachCell([&](int cellX, int cellY) {
        const auto columns = Refract(cellX, sim->gravity.fieldX[cellY][cellX], XRES);
        const auto rows = Refract(cellY, sim->gravity.fieldY[cellY][cellX], YRES);
        for (int row = 0; row < CELL; row++)
            for (int column = 0; column < CELL; column++) {
                const Refraction x = columns[column], y = rows[row];
                if (!x.inField || !y.inField)
                    continue;
                // Each channel is picked from its own place and masked out, which fringes strong
                // fields with colour.
                const Pixel light = (source.At(x.red, y.red) & 0xFF0000) | (source.At(x.green, y.green) & 0x00FF00) |
                                    (source.At(x.blue, y.blue) & 0x0000FF);
                Pixel& pixel = screen.At(cellX * CELL + column, cellY * CELL + row);
                // Added, not replaced: what `vid` holds already shines through, and pixels whose
                // source lies outside the field keep it unchanged.
                pixel = SaturatedSum(pixel, light);
            }
    });
}

void Renderer::DrawZoom()
{
    const int side = zoomScopeSize * zoomFactor;
    // The black ground shows through as thin lines, because each magnified pixel is drawn one
    // short of zoomFactor. Parts of the scope beyond the picture's edge stay black.
    vid.FillRect(zoomWindowX - 1, zoomWindowY - 1, side + 1, side + 1, 0, 0, 0, 255);
    vid.DrawRect(zoomWindowX - 2, zoomWindowY - 2, side + 3, side + 3, FrameGrey, FrameGrey, FrameGrey, 255);

    const Interval columns = Clip(zoomScopeX, zoomScopeSize, vid.width);
    const Interval rows = Clip(zoomScopeY, zoomScopeSize, vid.height);
    for (int y = rows.begin; y < rows.end; y++)
        for (int x = columns.begin; x < columns.end; x++) {
            const Pixel colour = vid.At(x, y);
            // With a factor of 8 and a scope starting at 100, pixel 102 becomes a 7-pixel square
            // 16 to the right of the window's edge. Reading and writing share one surface, so the
            // window must not overlap the scope.
            vid.FillRect(zoomWindowX + (x - zoomScopeX) * zoomFactor, zoomWindowY + (y - zoomScopeY) * zoomFactor,
                         zoomFactor - 1, zoomFactor - 1, RedOf(colour), GreenOf(colour), BlueOf(colour), 255);
        }

    // The outline lies just outside the scope and is drawn after the copying, so it is not
    // magnified.
    const int left = zoomScopeX - 1, right = zoomScopeX + zoomScopeSize;
    const int top = zoomScopeY - 1, bottom = zoomScopeY + zoomScopeSize;
    for (const int y : {top, bottom})
        vid.DrawContrastLine(left, y, right, y);
    // Shortened by a pixel at both ends, since the horizontal lines have drawn the corners.
    for (const int x : {left, right})
        vid.DrawContrastLine(x, top + 1, x, bottom - 1);
}
