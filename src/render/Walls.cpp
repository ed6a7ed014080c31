/*
 * Paints the field's walls cell by cell, filling a cell from a four-by-four letter pattern that
 * repeats across it. DrawWalls picks the pattern from the wall's type and power, then adds the
 * wind line, the halo and the glow on top, so later steps paint over earlier ones. The wind line
 * is traced through the simulation's air velocities and may run far outside its own cell.
 */
#include "render/ParticleShapes.h"
#include "render/Renderer.h"
#include "render/WallPatterns.h"
#include "simulation/Simulation.h"

namespace {

/// Calls draw(pixel, colour, is it one of the black holes in the pattern) for what the pattern fills of a cell.
template <typename Draw>
void ForEachPatternPixel(Spot corner, const WallPattern& pattern, const WallType& type, Draw draw)
{
    for (int y = 0; y < CELL; y++)
        for (int x = 0; x < CELL; x++)
            if (const std::optional<Pixel> colour = pattern.ColourAt(x, y, type))
                draw(Spot{corner.x + x, corner.y + y}, *colour, pattern.LetterAt(x, y) == 'K');
}

void DrawPattern(Surface vid, Spot corner, const WallPattern& pattern, const WallType& type)
{
    ForEachPatternPixel(corner, pattern, type, [&](Spot at, Pixel colour, bool) { vid.At(at.x, at.y) = colour; });
}

/// Gives each pixel a halo. The black ones count as wall, and are punched out again afterwards.
void SoftenPattern(Surface vid, Spot corner, const WallPattern& pattern, const WallType& type)
{
    ForEachPatternPixel(corner, pattern, type, [&](Spot at, Pixel colour, bool black) {
        DrawHalo(vid, at, black ? type.colour : colour, 112, 64);
    });
    // This needs a pass of its own: the halo of a pixel handled later would lighten a black one
    // that was already restored.
    ForEachPatternPixel(corner, pattern, type, [&](Spot at, Pixel colour, bool black) {
        if (black)
            vid.At(at.x, at.y) = colour;
    });
}

/// Follows the wind from the middle of a cell.
void DrawStreamline(Surface vid, const Simulation& sim, int sourceX, int sourceY)
{
    // In still air the point never moves, so this limit is what ends the loop.
    constexpr int MaxSteps = 1024;
    constexpr float FramesPerStep = 0.125f;
    float x = float(sourceX * CELL + CELL / 2), y = float(sourceY * CELL + CELL / 2);
    for (int step = 0; step < MaxSteps; step++) {
        // A NaN fails the comparisons in OnField and ends the line just as leaving the field does,
        // so the cell indices below come from a pixel on the field.
        const std::optional<Spot> at = Spot::OnField(x, y);
        if (!at)
            break;
        vid.AddPixel(at->x, at->y, 64, 64, 64, 255);
        const int cellX = at->x / CELL, cellY = at->y / CELL;
        if (sim.wallMap[cellY][cellX] == WL_STREAMLINE && cellX != sourceX && cellY != sourceY)
            break;
        x += sim.air.velocityX[cellY][cellX] * FramesPerStep;
        y += sim.air.velocityY[cellY][cellX] * FramesPerStep;
    }
    vid.BlendGlyph(sourceX * CELL, sourceY * CELL - 2, glyph::Bullet, 255, 255, 255, 128);
}

} // namespace

void Renderer::DrawWalls()
{
    for (int cellY = 0; cellY < YCELLS; cellY++)
        for (int cellX = 0; cellX < XCELLS; cellX++) {
            const int wall = sim->wallMap[cellY][cellX];
            // The upper bound also protects the lookups in wallTypes, here and in PatternOf.
            if (wall == WL_NONE || wall >= WallTypeCount)
                continue;
            const WallType& type = wallTypes[wall];
            const bool powered = sim->electricityMap[cellY][cellX];
            const WallPattern& pattern = PatternOf(wall, powered);
            const Spot corner = {cellX * CELL, cellY * CELL};

            DrawPattern(vid, corner, pattern, type);
            if (wall == WL_STREAMLINE)
                DrawStreamline(vid, *sim, cellX, cellY);
            if (renderMode & PMODE_BLOB)
                SoftenPattern(vid, corner, pattern, type);
            // Power makes a wall of whatever type glow, not just those whose pattern changes with
            // it.
            if (powered)
                fire.Add(cellX, cellY, RedOf(type.glowColour), GreenOf(type.glowColour), BlueOf(type.glowColour));
        }
}
