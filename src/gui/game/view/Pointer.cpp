// What the mouse does on the game screen: strokes, selections, placing a save, and the zoom.

#include "graphics/Glyphs.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/game/view/Snapping.h"
#include "gui/toolkit/WindowManager.h"

using ui::MouseButton;

// The controller sees the event first, and when it returns false the window's own widgets never
// get it. The press, release and wheel handlers below work the same way.
void GameView::DispatchMouseMove(ui::Point at, ui::Point moved)
{
    if (controller.MouseMove(at, moved))
        Window::DispatchMouseMove(at, moved);
    // Outside the condition, so the strip slides with the pointer even when the controller kept
    // the move to itself. It comes after the window's dispatch because sliding the buttons changes
    // which of them lies under the pointer.
    toolStrip.FollowPointer(at);
}

void GameView::DispatchMouseDown(ui::Point at, MouseButton button)
{
    // Done before the controller is asked, so a press that it swallows still dismisses the
    // introduction.
    introduction.Dismiss();
    if (controller.MouseDown(at, button))
        Window::DispatchMouseDown(at, button);
}

void GameView::DispatchMouseUp(ui::Point at, MouseButton button)
{
    if (controller.MouseUp(at, button))
        Window::DispatchMouseUp(at, button);
}

void GameView::DispatchMouseWheel(ui::Point at, int delta)
{
    if (controller.MouseWheel(at, delta))
        Window::DispatchMouseWheel(at, delta);
}

void GameView::OnMouseMove(ui::Point at, ui::Point moved)
{
    pointerPosition = at;
    pointerSimPosition = controller.ToSimulationPoint(at);
    // Each move adds the point it came from as well as the one it reached. A batch that starts
    // after ContinueStroke emptied the list therefore still begins where the pointer was before
    // the move.
    if (!IsSelecting() && strokeActive && strokeMode == StrokeMode::Freehand)
        pendingPoints.insert(pendingPoints.end(), {controller.ToSimulationPoint(at - moved), pointerSimPosition});
}

void GameView::OnMouseDown(ui::Point at, MouseButton button)
{
    // Alt on its own makes any button count as the middle one, which BeginStroke maps to
    // AlternateTool. During a selection such a press sets no start, since only the left button
    // does.
    if (altHeld && !shiftHeld && !ctrlHeld)
        button = MouseButton::Middle;

    if (!IsSelecting()) {
        if (CanDrawAtPointer())
            BeginStroke(controller.ToSimulationPoint(at), button);
    } else if (button == MouseButton::Left) {
        // Both corners start at the press, so a click without a move gives an area whose corners
        // coincide.
        selectionStart = pointerSimPosition = controller.ToSimulationPoint(at);
    }
}

// One release serves one purpose, in this order: pin the zoom window, finish or cancel a
// selection, complete a stroke. Any release ends a selection, but only the left button carries it
// out, which is how a right click cancels.
void GameView::OnMouseUp(ui::Point at, MouseButton button)
{
    if (ZoomFollowsPointer()) {
        zoomPinned = true;
    } else if (IsSelecting()) {
        const bool droppedOnBar = selectionMode == SelectionMode::PlaceSave && at.y >= ButtonBar::Top;
        if (button == MouseButton::Left && !droppedOnBar)
            CompleteSelection();
        // Cleared only now, because CompleteSelection reads the mode to choose what to do.
        selectionMode = SelectionMode::None;
    } else if (strokeActive) {
        // Must come before EndStroke, which may set strokeMode back to Freehand while
        // CompleteStroke still needs the mode that was drawn in.
        CompleteStroke(controller.ToSimulationPoint(at));
    } else if (std::exchange(revertToFreehand, false)) {
        strokeMode = StrokeMode::Freehand; // the zoom key cut the stroke short, but the release still ends its mode
    }
    EndStroke();
}

void GameView::OnMouseWheel(ui::Point, int delta)
{
    if (delta && !IsSelecting())
        AdjustSize(delta, false);
}

void GameView::AdjustSize(int delta, bool logarithmic)
{
    if (ZoomFollowsPointer())
        controller.AdjustZoomSize(delta, logarithmic);
    else
        controller.AdjustBrushSize(delta, logarithmic, shiftHeld, ctrlHeld);
}

// Strokes

void GameView::BeginStroke(ui::Point at, MouseButton button)
{
    switch (button) {
    case MouseButton::Left: strokeSlot = LeftTool; break;
    case MouseButton::Right: strokeSlot = RightTool; break;
    case MouseButton::Middle: strokeSlot = AlternateTool; break;
    }
    strokeActive = true;
    // Stays set until ContinueStroke fills once. If the release comes sooner, CompleteStroke sees
    // the flag and fills, so a quick click is not lost.
    fillPending = strokeMode == StrokeMode::Fill;
    // Points still waiting belong to an earlier stroke that ContinueStroke has not drawn yet. The
    // new stroke then shares the snapshot taken for that one.
    if (pendingPoints.empty())
        controller.TakeUndoSnapshot();
    if (strokeMode == StrokeMode::Freehand)
        pendingPoints.push_back(at);
    else if (strokeMode != StrokeMode::Fill)
        strokeStart = at;
}

// Draws what has gathered since the last call. Freehand points are drawn even if the stroke has
// ended meanwhile, so a press and release between two calls still leave a mark.
void GameView::ContinueStroke()
{
    // A script may have swallowed the release, or have shown a dialogue that got it.
    if (!ui::WindowManager::Instance().buttons)
        EndStroke();

    const ui::Point pointer = controller.ToSimulationPoint(pointerPosition);
    if (strokeMode == StrokeMode::Freehand) {
        // A pointer held still adds no points through OnMouseMove, so its position is added here
        // and the tool goes on working on the spot.
        if (strokeActive && pendingPoints.empty())
            pendingPoints.push_back(pointer);
        if (!pendingPoints.empty())
            controller.DrawPoints(strokeSlot, std::exchange(pendingPoints, {}));
    } else if (strokeActive && strokeMode == StrokeMode::Fill) {
        fillPending = false;
        controller.DrawFill(strokeSlot, pointer);
    } else if (strokeActive && strokeMode == StrokeMode::Line && IsWindToolActive()) {
        controller.DrawLine(strokeSlot, strokeStart, SnapLineEnd(strokeStart, pointerPosition));
    }
}

// Lines and rectangles are drawn here from strokeStart to the release point, while the points of a
// freehand stroke go through ContinueStroke and only the closing click is reported here.
void GameView::CompleteStroke(ui::Point end)
{
    switch (strokeMode) {
    case StrokeMode::Freehand: controller.ToolClick(strokeSlot, end); break;
    case StrokeMode::Line: controller.DrawLine(strokeSlot, strokeStart, StrokeEnd(strokeStart, end)); break;
    case StrokeMode::Rectangle: controller.DrawRect(strokeSlot, strokeStart, StrokeEnd(strokeStart, end)); break;
    case StrokeMode::Fill:
        if (fillPending)
            controller.DrawFill(strokeSlot, end);
        break;
    }
}

void GameView::EndStroke()
{
    // The second exchange runs only if a stroke was active, so a call without a stroke leaves
    // revertToFreehand set. Calling this twice does no harm.
    if (std::exchange(strokeActive, false) && std::exchange(revertToFreehand, false))
        strokeMode = StrokeMode::Freehand;
}

ui::Point GameView::StrokeEnd(ui::Point start, ui::Point pointer) const
{
    if (!altHeld)
        return pointer;
    return strokeMode == StrokeMode::Line ? SnapLineEnd(start, pointer) : SnapRectCorner(start, pointer);
}

// Selections

void GameView::BeginStampSelection()
{
    BeginSelection(SelectionMode::Stamp);
}

void GameView::BeginSelection(SelectionMode mode)
{
    // The mode is set before SelectionHint is called, which reads it. Clearing the start makes
    // CompleteSelection ignore a release whose press came before the selection began.
    selectionMode = mode;
    selectionStart.reset();
    const std::string yellow{textcode::RgbColour, char(239), char(239), char(16)};
    tips.ShowBarHint(yellow + SelectionHint());
}

const char* GameView::SelectionHint() const
{
    switch (selectionMode) {
    case SelectionMode::Copy: return "Click-and-drag to specify an area to copy (right click = cancel)";
    case SelectionMode::Cut: return "Click-and-drag to specify an area to copy then cut (right click = cancel)";
    default: return "Click-and-drag to specify an area to create a stamp (right click = cancel)";
    }
}

void GameView::CompleteSelection()
{
    // Placing a save needs only the pointer, so this comes before the check for a start point.
    if (selectionMode == SelectionMode::PlaceSave)
        return controller.PlaceSave(PlacedSaveCorner());
    if (!selectionStart)
        return;
    const auto [topLeft, bottomRight] = SelectedArea();
    if (selectionMode == SelectionMode::Copy)
        controller.CopyRegion(topLeft, bottomRight);
    else if (selectionMode == SelectionMode::Cut)
        controller.CutRegion(topLeft, bottomRight);
    else
        controller.StampRegion(topLeft, bottomRight);
}

// Sorts the corners, so that dragging in any direction works: a start of (50, 80) and a pointer at
// (20, 90) give (20, 80) and (50, 90). The caller must have checked that selectionStart is set.
std::pair<ui::Point, ui::Point> GameView::SelectedArea() const
{
    const ui::Point a = *selectionStart, b = pointerSimPosition;
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Centres the image on the pointer, aligns it to a cell, then pushes it back inside the field.
// With a 100 pixel wide image and the pointer at x = 30, the corner would be near -20 and becomes
// 0. placedSaveImage must be set.
ui::Point GameView::PlacedSaveCorner() const
{
    const int width = placedSaveImage->width, height = placedSaveImage->height;
    const ui::Point centred = GameController::AlignToCell(pointerSimPosition - ui::Point(width / 2, height / 2));
    return {std::min(std::max(centred.x, 0), XRES - width), std::min(std::max(centred.y, 0), YRES - height)};
}
