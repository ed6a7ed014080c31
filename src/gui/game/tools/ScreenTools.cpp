/*
 * Blows air along a stroke, opens the property and sign windows, and samples what lies under the
 * pointer. The wind writes straight into the simulation's air velocities, while the two window
 * tools only open a window and leave the rest to it. Sampling changes the model alone: its
 * decoration colour or its left tool.
 */
#include "gui/game/tools/ScreenTools.h"

#include "gui/game/GameModel.h"
#include "gui/game/windows/PropertyWindow.h"
#include "gui/game/windows/SignWindow.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

struct IconLayer {
    char glyph;
    Pixel colour;
};

/// A grey frame around two glyphs, the second blended over the first.
PixelBuffer FramedIcon(int width, int height, IconLayer under, IconLayer over)
{
    constexpr int FrameGrey = 0x9F, HalfGlyph = 5;
    PixelBuffer icon(width, height);
    icon.DrawRect(0, 0, width, height, FrameGrey, FrameGrey, FrameGrey, 255);
    const int x = width / 2 - HalfGlyph, y = height / 2 - HalfGlyph;
    icon.SetGlyph(x, y, under.glyph, RedOf(under.colour), GreenOf(under.colour), BlueOf(under.colour), 255);
    icon.BlendGlyph(x, y, over.glyph, RedOf(over.colour), GreenOf(over.colour), BlueOf(over.colour), 255);
    return icon;
}

// The border does not count: a box at x 10 with width 20 takes 11 to 29.
bool IsStrictlyInside(ui::Point at, const Sign::Box& box)
{
    return at.x > box.x && at.x < box.x + box.width && at.y > box.y && at.y < box.y + box.height;
}

} // namespace

WindTool::WindTool() : Tool({0, "WIND", "Creates air movement.", 0x404040, "DEFAULT_UI_WIND"}) {}

void WindTool::DrawLine(Simulation& sim, const Brush& brush, ui::Point from, ui::Point to, bool dragging)
{
    // A ruled line blows on every frame for as long as it is held, so it blows more gently.
    const float speedPerPixel = (dragging ? 0.01f : 0.002f) * strength;
    // The mask's first row and column lie one radius up and left of the start, which centres the
    // brush there.
    const ui::Point line = to - from, corner = from - brush.GetRadius();
    const BrushMask& mask = brush.GetMask();
    for (int row = 0; row < mask.Height(); row++)
        for (int column = 0; column < mask.Width(); column++) {
            const auto [x, y] = corner + ui::Point(column, row);
            // The brush may hang over the field's edge, and the velocity arrays must not be
            // indexed there.
            if (!mask.Covers(column, row) || !InField(x, y))
                continue;
            // Every covered pixel adds to its cell, so a cell fully under the brush gains more
            // than one at its rim. At strength 1, dragging 10 pixels to the right adds 0.1 for
            // each pixel.
            sim.airVelocityX[y / CELL][x / CELL] += float(line.x) * speedPerPixel;
            sim.airVelocityY[y / CELL][x / CELL] += float(line.y) * speedPerPixel;
        }
}

PropertyTool::PropertyTool()
    : Tool({0, "PROP", "Property Edit. Click to alter the properties of elements in the field.", 0xFEA900,
            "DEFAULT_UI_PROPERTY"})
{}

void PropertyTool::Click(Simulation& sim, const Brush&, ui::Point at)
{
    ui::Open<PropertyWindow>(sim, at);
}

SignTool::SignTool()
    : Tool({0, "SIGN", "Sign. Displays text. Click on a sign to edit it or anywhere else to place a new one.", 0x000000,
            "DEFAULT_UI_SIGN"})
{}

std::optional<PixelBuffer> SignTool::GetTexture(int width, int height) const
{
    return FramedIcon(width, height, {glyph::SignFill, 0x204080}, {glyph::Sign, 0xFFFFFF});
}

void SignTool::Click(Simulation& sim, const Brush&, ui::Point at)
{
    // The bounds are measured from the text as displayed now. Where signs overlap, the first in
    // the list wins.
    const auto hit = std::ranges::find_if(
        sim.signs, [&](const Sign& sign) { return IsStrictlyInside(at, sign.GetBounds(sign.GetDisplayText(sim))); });
    // An existing sign is passed by its index and its own position, not the click's. Once the list
    // is full, a click beside the signs does nothing.
    if (hit != sim.signs.end())
        ui::Open<SignWindow>(sim, int(hit - sim.signs.begin()), ui::Point(hit->x, hit->y));
    else if (sim.signs.size() < MaxSigns)
        ui::Open<SignWindow>(sim, SignWindow::NewSign, at);
}

SampleTool::SampleTool(GameModel& model)
    : Tool({0, "SMPL", "Sample an element on the screen.", 0x000000, "DEFAULT_UI_SAMPLE"}), model(model)
{}

std::optional<PixelBuffer> SampleTool::GetTexture(int width, int height) const
{
    return FramedIcon(width, height, {glyph::Pipette, 0xFFFFFF}, {glyph::PipetteFill, 0x64B4FF});
}

void SampleTool::Draw(Simulation& sim, const Brush&, ui::Point at)
{
    // Here the colour is the one the renderer last sampled, and the given point is not used.
    if (model.GetColourSelectorVisible()) {
        const Pixel colour = model.GetRenderer().sampledColour;
        model.SetDecorationColour({RedOf(colour), GreenOf(colour), BlueOf(colour)});
        return;
    }
    // Energy hides matter at the same place. If both are empty, or no tool fits the particle, the
    // left tool stays as it was.
    const MapCell energy = sim.EnergyAt(at.x, at.y);
    if (const MapCell cell = energy ? energy : sim.MatterAt(at.x, at.y))
        if (Tool* tool = ToolFor(sim.parts[cell.Index()]))
            model.SetActiveTool(LeftTool, tool);
}

Tool* SampleTool::ToolFor(const Particle& part) const
{
    if (part.type == QX_NONE)
        return nullptr;
    if (part.type != QX_LIFE)
        return model.GetElementTool(part.type);
    // All LIFE particles share one type, and ctype tells their rules apart. The two are packed
    // into the same number that AddLifeTools gives its tools, and an unlisted rule finds nothing.
    const std::vector<Tool*>& tools = model.GetMenuList()[SC_LIFE].GetToolList();
    const auto found = std::ranges::find(tools, WithVariant(QX_LIFE, part.ctype), &Tool::GetToolNumber);
    return found == tools.end() ? nullptr : *found;
}
