#pragma once

#include "gui/game/tools/Tool.h"

/// Applies one of the simulation's own tools: heat, cold, air, vacuum or gravity.
class SimulationTool final : public Tool {
public:
    using Tool::Tool;

    void Draw(Simulation& sim, const Brush& brush, ui::Point at) override;
    void DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging) override;
    void DrawRect(Simulation& sim, const Brush& brush, ui::Point corner1, ui::Point corner2) override;
};
