/*
 * Builds the showcase landscape from a few drawing helpers and steps it reproducibly. Box, Ellipse
 * and Source all go through Replace, so a later shape overwrites an earlier one, and the order of
 * calls decides what remains. GroundAt is the common reference: the land is laid by it, and the
 * trees, bonfire and lake find their height from it.
 */
#include "support/Scenes.h"

#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>

namespace {

/// Puts the element in place of whatever matter is at the pixel. Null when nothing was made.
Particle* Replace(Simulation& sim, int x, int y, int type)
{
    if (!InInnerField(x, y))
        return nullptr;
    // The old matter goes even when Spawn then makes nothing; QX_NONE therefore just clears the
    // pixel.
    sim.DeletePartAt(x, y);
    return type == QX_NONE ? nullptr : sim.Spawn(x, y, type);
}

// Both corners are included. Reversed bounds draw nothing, which FillLake relies on.
void Box(Simulation& sim, int x1, int y1, int x2, int y2, int type)
{
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            Replace(sim, x, y, type);
}

void Ellipse(Simulation& sim, int centreX, int centreY, int radiusX, int radiusY, int type)
{
    for (int dy = -radiusY; dy <= radiusY; dy++) {
        // Half the width of the row. The added 0.5 keeps the outermost rows from shrinking to a
        // point: with both radii 9, the top row still reaches 2 pixels to each side.
        const int reach = int(radiusX * std::sqrt(1 - std::pow(dy / (radiusY + 0.5), 2)));
        Box(sim, centreX - reach, centreY + dy, centreX + reach, centreY + dy, type);
    }
}

/// A row of cloners that pour out an element.
void Source(Simulation& sim, int x1, int x2, int y, int type)
{
    for (int x = x1; x <= x2; x++)
        if (Particle* cloner = Replace(sim, x, y, QX_CLNE))
            cloner->ctype = type;
}

constexpr int VolcanoX = 105, CraterY = 168;
constexpr int LakeX = 490, WaterLevel = 272;

/// The height of the land: a plain with a cone on the left and a basin on the right.
int GroundAt(int x)
{
    // y grows downwards, so the cone is subtracted to raise the land and the basin added to lower
    // it. The fourth power gives the basin a flat bed and steep banks. At x = 105 the sum is about
    // 113, which the limit turns into 168, the flat top of the volcano; at x = 490 it gives a lake
    // bed at 328.
    const double ripple = 2.5 * std::sin(x / 19.0) + 1.2 * std::sin(x / 7.0);
    const double cone = 150 * std::exp(-std::abs(x - VolcanoX) / 48.0);
    const double basin = 62 * std::exp(-std::pow((x - LakeX) / 72.0, 4));
    return std::max(int(264 + ripple - cone + basin), CraterY);
}

/// Rock, decorated in wavy layers.
void LayLand(Simulation& sim)
{
    constexpr unsigned Strata[] = {0x5A4030, 0x6B4C36, 0x4A3830, 0x76573C, 0x40332E, 0x5C4638, 0x342C2C};
    for (int x = CELL; x < XRES - CELL; x++)
        for (int y = GroundAt(x); y < YRES - CELL; y++)
            if (Particle* rock = Replace(sim, x, y, QX_DMND)) {
                // Each layer is 11 pixels thick. The ground term lifts the layers by 0.4 of the
                // land's rise, so they bend up under the volcano, and the sine adds the waves.
                const int layer = int((y + 0.4 * (300 - GroundAt(x)) + 5 * std::sin(x / 41.0)) / 11);
                rock->life = layer * layer; // for the life display
                // The same small amount goes to red, green and blue, which varies the brightness
                // alone. The strata are dark enough that no channel carries into the next.
                rock->dcolour = 0xFF000000 + Strata[layer % std::size(Strata)] + 0x010101 * sim.rng.Below(10);
            }
}

/// The chamber, the vent and the crater, widened on every side by `margin`.
void HollowVolcano(Simulation& sim, int margin, int type)
{
    // The chamber's top is at 306 without a margin, and the vent runs down to 309, so the two
    // join.
    Ellipse(sim, VolcanoX, 330, 58 + margin, 24 + margin, type);
    for (int y = CraterY; y < 310; y++) {
        const int centre = VolcanoX + int(5 * std::sin((y - CraterY) / 17.0));
        // Half the vent's width: 16 at the crater, one less every two rows, and 3 from row 194
        // down.
        const int reach = std::max(3, 16 - (y - CraterY) / 2) + margin;
        Box(sim, centre - reach, y, centre + reach, y, type);
    }
}

void RaiseVolcano(Simulation& sim)
{
    // The wider shape must come first: the lava then replaces its inside and leaves a lining 3
    // pixels thick.
    HollowVolcano(sim, 3, QX_HSWC); // switched off, it keeps the lava from setting
    HollowVolcano(sim, 0, QX_LAVA);
    Source(sim, VolcanoX - 12, VolcanoX + 12, CraterY - 3, QX_FIRE);
}

/// Trees, and a figure at a safe distance from a bonfire.
void PlantWood(Simulation& sim)
{
    for (const auto& [x, height] : {std::pair(292, 40), {330, 58}, {368, 34}}) {
        const int foot = GroundAt(x), top = foot - height, crown = height / 4;
        // The trunk is 5 pixels wide and is rooted two rows deep in the rock. The crown is drawn
        // afterwards and covers its top.
        Box(sim, x - 2, top, x + 2, foot + 1, QX_WOOD);
        Ellipse(sim, x, top - crown / 2, crown, crown, QX_PLNT);
        for (const int side : {-1, 1})
            Ellipse(sim, x + side * crown * 3 / 4, top + crown / 3, crown * 3 / 4, crown * 2 / 3, QX_PLNT);
    }
    constexpr int BonfireX = 226, FigureX = 262;
    Ellipse(sim, BonfireX, GroundAt(BonfireX) - 1, 7, 4, QX_COAL);
    Source(sim, BonfireX - 2, BonfireX + 2, GroundAt(BonfireX) - 6, QX_FIRE);
    sim.Spawn(FigureX, GroundAt(FigureX) - 14, QX_STKM);
}

void FillLake(Simulation& sim)
{
    for (int x = LakeX - 100; x <= LakeX + 100; x++) {
        // With the bed at 328 there are 56 rows of water, of which the lowest 9 become sand. Where
        // the bed is at or above the water level, both boxes are empty.
        const int bed = GroundAt(x), sand = std::max(0, (bed - WaterLevel) / 6);
        Box(sim, x, WaterLevel, x, bed - 1, QX_WATR);
        Box(sim, x, bed - sand, x, bed - 1, QX_SAND);
    }
    // A ledge from the right edge with a lip at its end, under which the cloners pour water into
    // the lake.
    Box(sim, 540, 190, XRES - CELL - 1, 197, QX_BRCK);
    Box(sim, 540, 198, 553, 203, QX_BRCK);
    Source(sim, 542, 551, 204, QX_WATR);
}

/// A beam of white light through a triangle of glass.
void HangPrism(Simulation& sim)
{
    constexpr int X = 330, Top = 58, Height = 52;
    for (int row = 0; row < Height; row++)
        Box(sim, X - row / 3, Top + row, X + row / 3, Top + row, QX_GLAS);
    // 280 columns of photons, from x = 310 back to 31. At 1.5 pixels a frame, 140 frames use up
    // 210 of them, so the beam still feeds the glass when the showcase is at its best.
    for (int distance = 0; distance < 2 * ShowcaseFrames; distance++)
        for (int lane = 0; lane < 5; lane++)
            if (Particle* photon = sim.Spawn(X - 20 - distance, Top + 26 + lane, QX_PHOT))
                photon->vx = 1.5f, photon->vy = 0;
}

void OpenBlackHole(Simulation& sim)
{
    Ellipse(sim, 520, 70, 9, 9, QX_NBHL);
    Source(sim, 474, 477, 30, QX_PLSM);
    Source(sim, 566, 569, 104, QX_CFLM);
}

/// A fan whose wind is traced by streamlines.
void BlowWind(Simulation& sim)
{
    // These are cell coordinates, not pixels. Streamlines start in rows 8, 11 and 14, three cells
    // downwind of the fan.
    for (int cellY = 8; cellY <= 14; cellY++) {
        sim.wallMap[cellY][3] = WL_FAN;
        sim.fanVelocityX[cellY][3] = 0.6f;
        if (cellY % 3 == 2)
            sim.wallMap[cellY][6] = WL_STREAMLINE;
    }
}

/// Walled chambers under the plain, each with an exhibit.
void DigLaboratory(Simulation& sim)
{
    struct Chamber {
        int wall, content, depth;
    };
    constexpr Chamber chambers[] = {
        {WL_CONDUCTIVE, QX_GLOW, 20}, {WL_ENERGY, QX_ACID, 26}, {WL_WALL, QX_PLUT, 14}, {WL_CONDUCTIVE, QX_GAS, 6}};
    constexpr int Width = 44, Top = 308, Bottom = 356;
    int left = 196;
    for (const Chamber& chamber : chambers) {
        const int right = left + Width;
        // `right` is where the right wall's cell begins, so the cleared area extends to the end of
        // that cell.
        Box(sim, left, Top, right + CELL - 1, Bottom + CELL - 1, QX_NONE);
        sim.CreateWallBox(left, Top, right, Bottom, chamber.wall);
        // Hollowing out the solid block leaves a wall one cell thick.
        sim.CreateWallBox(left + CELL, Top + CELL, right - CELL, Bottom - CELL, WL_NONE);
        // The content lies on the floor: a depth of 20 fills rows 336 to 355. The depth must stay
        // below the inner height, or it would reach into the ceiling.
        Box(sim, left + CELL, Bottom - chamber.depth, right - 1, Bottom - 1, chamber.content);
        // One cell for the right wall and one of rock between the chambers.
        left = right + 2 * CELL;
    }
    sim.signs.emplace_back("Laboratory", 298, Top - 2, Sign::Centre);
}

} // namespace

void BuildShowcase(Simulation& sim)
{
    sim.ambientHeatEnabled = 1;
    sim.gravity.Start();
    // The land comes first, since it would otherwise bury what the other steps place in it.
    LayLand(sim);
    RaiseVolcano(sim);
    PlantWood(sim);
    FillLake(sim);
    HangPrism(sim);
    OpenBlackHole(sim);
    BlowWind(sim);
    DigLaboratory(sim);
    sim.signs.emplace_back("{t}", VolcanoX + 30, 316, Sign::Centre);
}

void TickReproducibly(Simulation& sim)
{
    // The wait precedes the tick, so that the frame does not depend on how fast the worker's
    // thread ran.
    if (sim.gravity.Enabled())
        sim.gravity.WaitForWorker();
    sim.Tick();
}
