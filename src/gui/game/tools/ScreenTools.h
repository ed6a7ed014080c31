#pragma once

// The tools that belong to the game screen itself rather than to one of the simulation's tables.

#include "gui/game/tools/Tool.h"

class GameModel;
struct Particle;

/// Pushes the air under the brush at a line's start towards its end.
class WindTool final : public Tool {
public:
    WindTool();

    void DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging) override;
};

/// Opens a PropertyWindow for the particles at the click.
class PropertyTool final : public Tool {
public:
    PropertyTool();

    void Click(Simulation& sim, const Brush& brush, ui::Point at) override;
};

/// Opens a SignWindow for the sign at the click, or for a new one.
class SignTool final : public Tool {
public:
    SignTool();

    std::optional<PixelBuffer> GetTexture(int width, int height) const override;
    void Click(Simulation& sim, const Brush& brush, ui::Point at) override;
};

/// Puts the element under the pointer on the left button or, while decorating, takes up the colour there.
class SampleTool final : public Tool {
public:
    explicit SampleTool(GameModel& model);

    std::optional<PixelBuffer> GetTexture(int width, int height) const override;
    void Draw(Simulation& sim, const Brush& brush, ui::Point at) override;

private:
    /// Null when no tool paints such particles.
    Tool* ToolFor(const Particle& part) const;

    GameModel& model;
};
