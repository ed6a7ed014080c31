/*
 * Paints walls by passing gestures to the simulation with the wall type as the tool's number. A
 * ruled line of the fan tool that starts on a fan is the exception: it draws nothing and sets that
 * fan's air flow through AimFan.
 */
#include "gui/game/tools/WallTool.h"

#include "common/Text.h"
#include "gui/game/brushes/Brush.h"
#include "render/WallIcons.h"
#include "simulation/Simulation.h"

WallTool::WallTool(int wall)
    : Tool({wall, "", wallTypes[wall].description, wallTypes[wall].colour, Format("DEFAULT_WL_%d", wall)})
{}

std::optional<PixelBuffer> WallTool::GetTexture(int width, int height) const
{
    return GenerateWallIcon(GetToolNumber(), width, height);
}

void WallTool::Draw(Simulation& sim, const Brush& brush, ui::Point at)
{
    sim.CreateWalls(at.x, at.y, 1, 1, GetToolNumber(), &brush.GetMask());
}

void WallTool::DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging)
{
    if (!dragging && GetToolNumber() == WL_FAN && sim.WallAt(from.x, from.y) == WL_FAN)
        AimFan(sim, from, to);
    else
        sim.CreateWallLine(from.x, from.y, to.x, to.y, 1, 1, GetToolNumber(), &brush.GetMask());
}

void WallTool::DrawRect(Simulation& sim, const Brush&, ui::Point corner1, ui::Point corner2)
{
    sim.CreateWallBox(corner1.x, corner1.y, corner2.x, corner2.y, GetToolNumber());
}

void WallTool::FloodFill(Simulation& sim, const Brush&, ui::Point at)
{
    if (GetToolNumber() != WL_STREAMLINE)
        sim.FloodWalls(at.x, at.y, GetToolNumber(), MatchStart);
}

void WallTool::AimFan(Simulation& sim, ui::Point from, ui::Point to) const
{
    constexpr float SpeedPerPixel = 0.005f;
    const ui::Point line = to - from;
    // Marks the connected fan cells first, so that the loop reaches this fan and leaves others
    // alone.
    sim.FloodWalls(from.x, from.y, WL_FLOOD_MARK, WL_FAN);
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            if (sim.wallMap[y][x] == WL_FLOOD_MARK) {
                sim.fanVelocityX[y][x] = float(line.x) * SpeedPerPixel * strength;
                sim.fanVelocityY[y][x] = float(line.y) * SpeedPerPixel * strength;
                // The mark is only temporary, and each cell must become a fan again.
                sim.wallMap[y][x] = WL_FAN;
            }
}
