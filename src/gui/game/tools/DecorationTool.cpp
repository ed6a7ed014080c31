/*
 * Turns the draw, line and rectangle gestures into decoration calls of the simulation. Each call
 * packs the present paint and the tool's number into a new Decoration, so a changed colour counts
 * from the next gesture on.
 */
#include "gui/game/tools/DecorationTool.h"

#include "gui/game/brushes/Brush.h"
#include "simulation/Simulation.h"

// The short name also ends the identifier, as in DEFAULT_DECOR_ADD.
DecorationTool::DecorationTool(int mode, const std::string& name, std::string description)
    : Tool({mode, name, std::move(description), 0x000000, "DEFAULT_DECOR_" + name})
{}

Decoration DecorationTool::CurrentDecoration() const
{
    return {paint.red, paint.green, paint.blue, paint.alpha, GetToolNumber()};
}

void DecorationTool::Draw(Simulation& sim, const Brush& brush, ui::Point at)
{
    sim.DecoBrush(at.x, at.y, CurrentDecoration(), brush.GetMask());
}

void DecorationTool::DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool)
{
    sim.DecoLine(from.x, from.y, to.x, to.y, CurrentDecoration(), brush.GetMask());
}

void DecorationTool::DrawRect(Simulation& sim, const Brush&, ui::Point corner1, ui::Point corner2)
{
    sim.DecoBox(corner1.x, corner1.y, corner2.x, corner2.y, CurrentDecoration());
}
