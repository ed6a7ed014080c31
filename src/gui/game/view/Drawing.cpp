// One frame of the game screen, from the field up to the texts that lie over it.

#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/game/brushes/Brush.h"
#include "gui/game/view/StatusText.h"
#include "render/Renderer.h"

// AfterDraw runs once the window has finished its own drawing, so the controller can count on a
// complete frame.
void GameView::DispatchDraw()
{
    Window::DispatchDraw();
    controller.AfterDraw();
}

// The order decides what a captured picture contains. The capture follows the field and its cursor
// but precedes the log, status, tips and introduction, so those texts stay out of screenshots and
// recordings.
void GameView::OnDraw()
{
    DrawField();
    capture.Capture(*viewRenderer);
    tips.DrawLog();
    DrawStatus();
    tips.Draw();
    introduction.Draw();
}

void GameView::DrawField()
{
    // The window manager has just cleared the screen that the renderer draws on, for this window covers all of it.
    viewRenderer->ComposeFrame();
    const ui::Point pointer = controller.ToSimulationPoint(pointerPosition);
    // Sampled before any cursor or selection is drawn, so the colour is the field's own.
    viewRenderer->SampleColourAt(pointer.x, pointer.y);

    // Placing a save also counts as selecting, so it has to be tested first.
    if (selectionMode == SelectionMode::PlaceSave)
        DrawPlacedSave();
    else if (IsSelecting())
        DrawSelection();
    else if (CanDrawAtPointer())
        DrawBrush();
    viewRenderer->FinishFrame();
}

void GameView::DrawBrush()
{
    ui::Point start = strokeStart, end = controller.ToSimulationPoint(pointerPosition);
    if (cellTool) {
        start = GameController::AlignToCell(start);
        end = GameController::AlignToCell(end);
    }

    if (strokeMode == StrokeMode::Fill)
        return Brush::DrawFillCursor(*viewRenderer, end);
    if (strokeActive && strokeMode == StrokeMode::Rectangle)
        return Brush::DrawRectOutline(*viewRenderer, start, StrokeEnd(start, end));
    if (strokeActive && strokeMode == StrokeMode::Line) {
        // The cursor below then sits at the end the stroke will have, which may differ from the
        // pointer.
        end = StrokeEnd(start, end);
        Brush::DrawLineOutline(*viewRenderer, start, end);
    }
    DrawCursor(end);
}

void GameView::DrawCursor(ui::Point at)
{
    if (!cellTool)
        return drawingBrush->DrawOutline(*viewRenderer, at);

    // The outline covers whole cells. An aligned radius of 0 runs from at.x to at.x + CELL - 1,
    // exactly one cell.
    const ui::Point radius = GameController::AlignToCell(drawingBrush->GetRadius());
    const int left = at.x - radius.x, right = at.x + radius.x + CELL - 1;
    const int top = at.y - radius.y, bottom = at.y + radius.y + CELL - 1;
    for (const int y : {top, bottom})
        viewRenderer->DrawContrastLine(left, y, right, y);
    // The corners are left out because the horizontal lines have already drawn them.
    for (const int x : {left, right})
        viewRenderer->DrawContrastLine(x, top + 1, x, bottom - 1);
}

// Needs placedSaveImage to be set, as it is dereferenced unchecked.
void GameView::DrawPlacedSave()
{
    const ui::Point corner = PlacedSaveCorner();
    viewRenderer->DrawImage(*placedSaveImage, corner.x, corner.y, 128);
    viewRenderer->DrawContrastRect(corner.x, corner.y, placedSaveImage->width, placedSaveImage->height);
}

void GameView::DrawSelection()
{
    const auto darken = [this](int left, int top, int right, int bottom) {
        viewRenderer->FillRect(left, top, right - left, bottom - top, 0, 0, 0, 100);
    };
    if (!selectionStart)
        return darken(0, 0, XRES, YRES);

    // The area includes its last pixel, while `darken` excludes right and bottom, hence the added
    // 1. For corners (10, 20) and (29, 39) the end is (30, 40) and the frame 20 by 20. The four
    // bands do not overlap, so nothing is darkened twice.
    const auto [first, last] = SelectedArea();
    const ui::Point end = last + ui::Point(1, 1);
    darken(0, 0, XRES, first.y);
    darken(0, end.y, XRES, YRES);
    darken(0, first.y, first.x, end.y);
    darken(end.x, first.y, XRES, end.y);
    viewRenderer->DrawContrastRect(first.x, first.y, end.x - first.x, end.y - first.y);
}

void GameView::DrawStatus()
{
    // The recording status shows even with the HUD hidden, and takes the place of the sample
    // status.
    if (capture.recording)
        DrawRecordingStatus(capture.GetFrameNumber());
    else if (hudVisible)
        DrawSampleStatus(controller, pointerSample, debugLineVisible, tips.StatusAlpha());

    // This line takes over the introduction's corner as that fades.
    if (const int introFrames = introduction.FramesLeft(); hudVisible && introFrames <= Introduction::FadeFrames)
        DrawFrameRateStatus(controller, pointerSample, debugLineVisible, 255 - FadeAlpha(introFrames));
}

void GameView::ShowToolTip(ui::Component& sender, ui::Point, const std::string& text)
{
    // Components above the bar get a tip at their own position. The rest get a hint, which is held
    // back while an area is being marked.
    if (sender.position.y < ButtonBar::Top)
        tips.RequestSideTip(text, sender.position);
    else if (!IsMarkingArea())
        tips.RequestBarHint(text);
}
