// Choosing and using tools, and the brush and the zoom that aim them.

#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/tools/WallTool.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

constexpr int MaxBrushRadius = 200;
// Because the scope stays between 5 and 64 pixels, the factor 256 / size stays between 51 and 4
// and never divides by zero.
constexpr int MinZoomScope = 5, MaxZoomScope = 64;
/// A logarithmic step is the size divided by this.
constexpr int BrushStepDivisor = 5, ZoomStepDivisor = 10;
/// The magnified picture is as large as fits into this.
constexpr int ZoomWindowSize = 256;

// A logarithmic step grows with the size but is at least 1, so small sizes still move. With
// divisor 5 and delta 1, 23 becomes 27 and 3 becomes 4. The result can leave the permitted range,
// so callers clamp it.
int Stepped(int size, int delta, bool logarithmic, int divisor)
{
    return size + delta * (logarithmic ? std::max(size / divisor, 1) : 1);
}

// The cast gives null for an empty slot and for other kinds of tool. The kind has to be tested as
// well as the number, since an element may have the same number as a wall.
bool IsGravityWall(const Tool* tool)
{
    return dynamic_cast<const WallTool*>(tool) && tool->GetToolNumber() == WL_GRAVITY;
}

} // namespace

// Common start of the drawing gestures: it records the last tool, even when the slot is empty, and
// copies the model's strength into the tool before it acts. Callers must handle null.
Tool* GameController::BeginToolUse(int selection)
{
    Tool* tool = GetActiveTool(selection);
    model->SetLastTool(tool);
    if (tool)
        tool->strength = model->GetToolStrength();
    return tool;
}

// Goes round BeginToolUse, so a click changes neither the last tool nor the tool's strength.
void GameController::ToolClick(int selection, ui::Point at)
{
    if (Tool* tool = GetActiveTool(selection))
        tool->Click(model->GetSimulation(), model->GetBrush(), at);
}

void GameController::DrawPoints(int selection, std::span<const ui::Point> points)
{
    Tool* tool = BeginToolUse(selection);
    if (!tool)
        return;
    // A single point has no segment and becomes a Draw. Longer strokes become lines that each
    // start where the previous one ended, so four points give three lines.
    if (points.size() == 1)
        tool->Draw(model->GetSimulation(), model->GetBrush(), points[0]);
    for (std::size_t i = 1; i < points.size(); i++)
        tool->DrawLine(model->GetSimulation(), model->GetBrush(), points[i - 1], points[i], true);
}

void GameController::DrawLine(int selection, ui::Point from, ui::Point to)
{
    if (Tool* tool = BeginToolUse(selection))
        tool->DrawLine(model->GetSimulation(), model->GetBrush(), from, to, false);
}

void GameController::DrawRect(int selection, ui::Point from, ui::Point to)
{
    if (Tool* tool = BeginToolUse(selection))
        tool->DrawRect(model->GetSimulation(), model->GetBrush(), from, to);
}

void GameController::DrawFill(int selection, ui::Point at)
{
    if (Tool* tool = BeginToolUse(selection))
        tool->FloodFill(model->GetSimulation(), model->GetBrush(), at);
}

Tool* GameController::GetActiveTool(int selection) const
{
    return model->GetActiveTool(selection);
}

void GameController::SetActiveTool(int selection, Tool* tool)
{
    // While decorating, the alternate tool stays the one that picks up colours.
    if (model->GetActiveMenu() == SC_DECO && selection == AlternateTool)
        selection = LeftTool;
    // The slot has to be stored before the gravity zones are worked out below, because that test
    // reads the slots back from the model.
    model->SetActiveTool(selection, tool);
    if (selection == ReplaceTool)
        model->GetSimulation().replaceModeElement = tool ? tool->GetToolNumber() : QX_NONE;
    model->SetLastTool(tool);
    // Looks at all three mouse slots, so changing one tool leaves the zones on while another slot
    // still holds the gravity wall. The replace slot has no say.
    model->GetRenderer().gravityZonesEnabled = std::ranges::any_of(
        std::array{LeftTool, RightTool, AlternateTool}, [&](int slot) { return IsGravityWall(GetActiveTool(slot)); });
}

void GameController::ActiveToolChanged(int selection, Tool* tool)
{
    if (scriptHost)
        scriptHost->OnActiveToolChanged(selection, tool);
}

void GameController::SetToolStrength(float strength)
{
    model->SetToolStrength(strength);
}

// The brush

void GameController::AdjustBrushSize(int delta, bool logarithmic, bool xAxis, bool yAxis)
{
    // Each flag alone limits the change to its own axis, and neither flag changes both. The two
    // together cancel out, and nothing is reported.
    if (xAxis && yAxis)
        return;
    const auto step = [&](int radius) {
        return std::clamp(Stepped(radius, delta, logarithmic, BrushStepDivisor), 0, MaxBrushRadius);
    };
    const ui::Point radius = model->GetBrush().GetRadius();
    model->GetBrush().SetRadius({yAxis ? radius.x : step(radius.x), xAxis ? radius.y : step(radius.y)});
    ReportBrush();
}

void GameController::ChangeBrush()
{
    model->SetBrushIndex(model->GetBrushIndex() + 1);
    ReportBrush();
}

void GameController::ReportBrush()
{
    scriptHost->OnBrushChanged(model->GetBrushIndex(), model->GetBrush().GetRadius());
}

// The zoom

void GameController::AdjustZoomSize(int delta, bool logarithmic)
{
    // Clamping comes before the division below. The factor is rounded down, so the picture may be
    // smaller than its limit: a scope of 60 gives factor 4 and a picture of 240 pixels.
    const int size =
        std::clamp(Stepped(model->GetZoomScopeSize(), delta, logarithmic, ZoomStepDivisor), MinZoomScope, MaxZoomScope);
    model->SetZoomScopeSize(size);
    model->SetZoomFactor(ZoomWindowSize / size);
}

void GameController::SetZoomPosition(ui::Point centre)
{
    const int size = model->GetZoomScopeSize();
    // The position is the scope's upper left corner, held back so that the whole square stays in
    // the field even when the centre is near an edge.
    model->SetZoomScopePosition(
        {std::clamp(centre.x - size / 2, 0, XRES - size), std::clamp(centre.y - size / 2, 0, YRES - size)});
    // The picture goes to the top of the side opposite the centre, so that it keeps away from what
    // it magnifies.
    model->SetZoomWindowPosition({centre.x < XRES / 2 ? XRES - size * model->GetZoomFactor() : 0, 0});
}

void GameController::SetZoomEnabled(bool enabled)
{
    model->SetZoomEnabled(enabled);
}

ui::Point GameController::ToSimulationPoint(ui::Point inWindow) const
{
    const ui::Point at = ClampToField(inWindow);
    if (!model->GetZoomEnabled())
        return at;
    // The frame on the picture's right and lower side counts as part of it.
    const int factor = model->GetZoomFactor(), side = factor * model->GetZoomScopeSize() + 1;
    const ui::Point inPicture = at - model->GetZoomWindowPosition();
    if (!inPicture.IsWithin({side, side}))
        return at;
    // With a scope of 32 the factor is 8, so an offset of 20 in the picture means pixel 2 of the
    // scope. The frame's offset of 256 gives 32, one past the scope, which at the field's edge
    // needs the clamp.
    return ClampToField(model->GetZoomScopePosition() + ui::Point(inPicture.x / factor, inPicture.y / factor));
}

ui::Point GameController::ClampToField(ui::Point point)
{
    return {std::clamp(point.x, 0, XRES - 1), std::clamp(point.y, 0, YRES - 1)};
}

// Gives the upper left pixel of the cell: were CELL 4, 11 would become 8. Division truncates
// towards zero, so this holds for coordinates from zero up.
ui::Point GameController::AlignToCell(ui::Point point)
{
    return {point.x / CELL * CELL, point.y / CELL * CELL};
}
