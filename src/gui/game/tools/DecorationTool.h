#pragma once

#include "gui/game/tools/Tool.h"

struct Decoration;

/// Colours particles. Its number is a DecoMode.
class DecorationTool final : public Tool {
public:
    DecorationTool(int mode, const std::string& name, std::string description);

    void Draw(Simulation& sim, const Brush& brush, ui::Point at) override;
    void DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging) override;
    void DrawRect(Simulation& sim, const Brush& brush, ui::Point corner1, ui::Point corner2) override;

    /// The colour that it paints with, which the model keeps equal to its decoration colour.
    ui::Colour paint{0, 0, 0, 0};

private:
    Decoration CurrentDecoration() const;
};
