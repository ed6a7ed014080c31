/*
 * Paints particles by handing each gesture to the simulation with the type that PaintedType gives,
 * which the coil tool overrides. PlopTool and Element_LIGH_Tool stand apart from that path and
 * create one particle at a time, on a click and on a draw.
 */
#include "gui/game/tools/ElementTool.h"

#include "gui/game/brushes/Brush.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

int SumOfRadii(const Brush& brush)
{
    return brush.GetRadius().x + brush.GetRadius().y;
}

} // namespace

std::optional<PixelBuffer> ElementTool::GetTexture(int width, int height) const
{
    if (!icon)
        return std::nullopt;
    return icon(width, height);
}

void ElementTool::Draw(Simulation& sim, const Brush& brush, ui::Point at)
{
    sim.CreateParts(at.x, at.y, PaintedType(brush), brush.GetMask());
}

void ElementTool::DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool)
{
    sim.CreateLine(from.x, from.y, to.x, to.y, PaintedType(brush), brush.GetMask());
}

void ElementTool::DrawRect(Simulation& sim, const Brush& brush, ui::Point corner1, ui::Point corner2)
{
    sim.CreateBox(corner1.x, corner1.y, corner2.x, corner2.y, PaintedType(brush));
}

void ElementTool::FloodFill(Simulation& sim, const Brush& brush, ui::Point at)
{
    sim.FloodParts(at.x, at.y, PaintedType(brush), MatchStart);
}

// Radii of 5 and 5 give the variant 47. The smallest brush, with both radii 0, still gives 7.
int Element_TESC_Tool::PaintedType(const Brush& brush) const
{
    return WithVariant(GetToolNumber(), SumOfRadii(brush) * 4 + 7);
}

void PlopTool::Click(Simulation& sim, const Brush&, ui::Point at)
{
    sim.CreatePart(PlaceByDrawing, at.x, at.y, GetToolNumber());
}

void Element_LIGH_Tool::Draw(Simulation& sim, const Brush& brush, ui::Point at)
{
    constexpr int MaxPower = 55, KelvinPerPower = 150, PowerPerFrameOfPause = 4;
    if (sim.frameCount < nextUse)
        return;
    const int i = sim.CreatePart(PlaceByDrawing, at.x, at.y, GetToolNumber());
    // Without a new particle there is no index to write to, and the pause does not start, so the
    // next draw tries again.
    if (i < 0)
        return;
    // Radii of 10 and 10 give life 20, temperature 3000 and a pause of 5 frames. The cap gives 55,
    // 8250 and 13.
    const int power = std::min(SumOfRadii(brush), MaxPower);
    sim.parts[i].life = power;
    sim.parts[i].temp = float(power * KelvinPerPower);
    nextUse = sim.frameCount + power / PowerPerFrameOfPause;
}
