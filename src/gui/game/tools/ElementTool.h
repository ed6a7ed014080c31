#pragma once

#include "gui/game/tools/Tool.h"
#include "simulation/Element.h"

/// Paints particles. Its number is an element, with the rule as its variant for LIFE.
class ElementTool : public Tool {
public:
    explicit ElementTool(Info info, ElementIconFunc icon = nullptr) : Tool(std::move(info)), icon(icon) {}

    std::optional<PixelBuffer> GetTexture(int width, int height) const override;
    void Draw(Simulation& sim, const Brush& brush, ui::Point at) override;
    void DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging) override;
    void DrawRect(Simulation& sim, const Brush& brush, ui::Point corner1, ui::Point corner2) override;
    void FloodFill(Simulation& sim, const Brush& brush, ui::Point at) override;

protected:
    /// The type, with any variant, that painting with this brush creates.
    virtual int PaintedType(const Brush&) const { return GetToolNumber(); }

private:
    ElementIconFunc icon;
};

/// Paints Tesla coils whose power grows with the brush.
class Element_TESC_Tool final : public ElementTool {
public:
    using ElementTool::ElementTool;

private:
    int PaintedType(const Brush& brush) const override;
};

/// Places one particle with each click: a stick figure.
class PlopTool final : public Tool {
public:
    using Tool::Tool;

    void Click(Simulation& sim, const Brush& brush, ui::Point at) override;
};

/// Starts single bolts of lightning. A larger brush makes them stronger and rarer.
class Element_LIGH_Tool final : public Tool {
public:
    using Tool::Tool;

    void Draw(Simulation& sim, const Brush& brush, ui::Point at) override;

private:
    int nextUse = 0; ///< a value of the simulation's frame counter
};
