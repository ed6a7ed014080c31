#pragma once

#include "gui/game/tools/Tool.h"

/// Builds one type of wall. A ruled line that starts on a fan aims the whole connected fan instead.
class WallTool final : public Tool {
public:
    explicit WallTool(int wall);

    std::optional<PixelBuffer> GetTexture(int width, int height) const override;
    int GetCellSize() const override { return CELL; }
    void Draw(Simulation& sim, const Brush& brush, ui::Point at) override;
    void DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging) override;
    void DrawRect(Simulation& sim, const Brush& brush, ui::Point corner1, ui::Point corner2) override;
    void FloodFill(Simulation& sim, const Brush& brush, ui::Point at) override;

private:
    void AimFan(Simulation& sim, ui::Point from, ui::Point to) const;
};
