#pragma once

#include "gui/toolkit/Point.h"
#include "simulation/BrushMask.h"

class Renderer;

/// The shape that tools stamp onto the field, and its outline. This one is a rectangle.
class Brush {
public:
    static constexpr int MaxRadius = 1024;

    explicit Brush(ui::Point radius) { Reshape(radius); }
    virtual ~Brush() = default;
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    ui::Point GetRadius() const { return {mask.radiusX, mask.radiusY}; }
    /// Each radius is held to 0..MaxRadius.
    void SetRadius(ui::Point radius);

    const BrushMask& GetMask() const { return mask; }

    // The cursor and the previews of strokes, in contrast pixels.
    void DrawOutline(Renderer& renderer, ui::Point position) const;
    static void DrawLineOutline(Renderer& renderer, ui::Point from, ui::Point to);
    static void DrawRectOutline(Renderer& renderer, ui::Point corner1, ui::Point corner2);
    static void DrawFillCursor(Renderer& renderer, ui::Point position);

protected:
    /// For the other shapes, whose constructors go on to call Reshape.
    Brush() = default;

    void Reshape(ui::Point radius);

    /// Cuts the shape out of a mask that arrives full.
    virtual void GenerateMask(BrushMask&) const {}

private:
    BrushMask mask;
    /// Laid out like the mask. Made when it is first drawn, as scripts resize brushes far more often than that.
    mutable std::vector<unsigned char> outline;
};

class EllipseBrush final : public Brush {
public:
    explicit EllipseBrush(ui::Point radius) { Reshape(radius); }

private:
    void GenerateMask(BrushMask& mask) const override;
};

/// Has its apex at the top.
class TriangleBrush final : public Brush {
public:
    explicit TriangleBrush(ui::Point radius) { Reshape(radius); }

private:
    void GenerateMask(BrushMask& mask) const override;
};
