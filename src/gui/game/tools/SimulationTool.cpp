/*
 * Passes brush, line and rectangle gestures to the simulation, where the tool's number picks the
 * effect. Strength goes with each call and is what BeginToolUse last stored; the rectangle has no
 * use for the brush.
 */
#include "gui/game/tools/SimulationTool.h"

#include "gui/game/brushes/Brush.h"
#include "simulation/Simulation.h"

void SimulationTool::Draw(Simulation& sim, const Brush& brush, ui::Point at)
{
    sim.ToolBrush(at.x, at.y, GetToolNumber(), brush.GetMask(), strength);
}

void SimulationTool::DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool)
{
    sim.ToolLine(from.x, from.y, to.x, to.y, GetToolNumber(), strength, brush.GetMask());
}

void SimulationTool::DrawRect(Simulation& sim, const Brush&, ui::Point corner1, ui::Point corner2)
{
    sim.ToolBox(corner1.x, corner1.y, corner2.x, corner2.y, GetToolNumber(), strength);
}
