#pragma once

#include "gui/game/GameModelObserver.h"
#include "gui/game/view/ButtonBar.h"
#include "gui/game/view/ColourRow.h"
#include "gui/game/view/FrameCapture.h"
#include "gui/game/view/Introduction.h"
#include "gui/game/view/Tips.h"
#include "gui/game/view/ToolStrip.h"
#include "gui/toolkit/Window.h"
#include "simulation/PointSample.h"

#include <span>

class Brush;
class GameController;
class Renderer;

/// The window of the sandbox screen. It shows the model, and turns the user's gestures into calls of the controller.
///
/// The methods are spread over files by subject, named in the comments below.
class GameView final : public ui::Window, public GameModelObserver {
public:
    explicit GameView(GameController& controller);

    // GameView.cpp

    /// The status text.
    bool GetHudEnable() const { return hudVisible; }
    void SetHudEnable(bool visible) { hudVisible = visible; }
    /// More status text, and the renderer's lines between linked particles.
    bool GetDebugHUD() const { return debugLineVisible; }
    void SetDebugHUD(bool visible);

    /// In window coordinates.
    ui::Point GetMousePosition() const { return pointerPosition; }
    /// What the status text describes.
    void SetSample(const PointSample& sample) { pointerSample = sample; }

    void NotifyRendererChanged(GameModel& model) override;
    void NotifyPausedChanged(GameModel& model) override;
    void NotifySaveChanged(GameModel& model) override;
    void NotifyBrushChanged(GameModel& model) override;
    void NotifyMenuListChanged(GameModel& model) override;
    void NotifyToolListChanged(GameModel& model) override;
    void NotifyUserChanged(GameModel& model) override;
    void NotifyZoomChanged(GameModel& model) override;
    void NotifyColourSelectorVisibilityChanged(GameModel& model) override;
    void NotifyColourSelectorColourChanged(GameModel& model) override;
    void NotifyColourPresetsChanged(GameModel& model) override;
    void NotifyColourActivePresetChanged(GameModel& model) override;
    void NotifyQuickOptionsChanged(GameModel& model) override;
    void NotifyLastToolChanged(GameModel& model) override;
    void NotifyActiveToolsChanged(GameModel& model) override;
    void NotifyInfoTipChanged(GameModel& model) override;
    void NotifyPlaceSaveChanged(GameModel& model) override;
    void NotifyNotificationsChanged(GameModel& model) override;
    void NotifyLogChanged(GameModel& model, const std::string& line) override;

    // view/Pointer.cpp. Each event is offered to the controller before the widgets and the hooks get it.

    void DispatchMouseMove(ui::Point at, ui::Point moved) override;
    void DispatchMouseDown(ui::Point at, ui::MouseButton button) override;
    void DispatchMouseUp(ui::Point at, ui::MouseButton button) override;
    void DispatchMouseWheel(ui::Point at, int delta) override;

    void BeginStampSelection();
    /// Whether the pointer is marking out an area or placing a save, rather than drawing.
    bool IsSelecting() const { return selectionMode != SelectionMode::None; }

    // view/Keyboard.cpp

    void DispatchKeyPress(const ui::KeyEvent& event) override;
    void DispatchKeyRelease(const ui::KeyEvent& event) override;
    void OnBlur() override;

    // view/Drawing.cpp

    void DispatchDraw() override;
    void ShowToolTip(ui::Component& sender, ui::Point at, const std::string& text) override;

private:
    enum class StrokeMode { Freehand, Line, Rectangle, Fill };
    enum class SelectionMode { None, Stamp, Copy, Cut, PlaceSave };
    struct KeyBinding;

    // GameView.cpp
    void OnTick(float dt) override;
    void AddMenuButton(GameModel& model, int menu);
    void ChooseTool(int slot, Tool& tool);
    bool IsWindToolActive() const;

    // view/Pointer.cpp
    void OnMouseMove(ui::Point at, ui::Point moved) override;
    void OnMouseDown(ui::Point at, ui::MouseButton button) override;
    void OnMouseUp(ui::Point at, ui::MouseButton button) override;
    void OnMouseWheel(ui::Point at, int delta) override;
    void BeginStroke(ui::Point at, ui::MouseButton button);
    /// Once a frame: what a held button does.
    void ContinueStroke();
    void CompleteStroke(ui::Point end);
    void EndStroke();
    /// Where a line or rectangle from `start` ends, given the pointer: snapped while Alt is held.
    ui::Point StrokeEnd(ui::Point start, ui::Point pointer) const;
    void BeginSelection(SelectionMode mode);
    const char* SelectionHint() const;
    void CompleteSelection();
    /// The top left and the bottom right corner. There must be a first corner.
    std::pair<ui::Point, ui::Point> SelectedArea() const;
    /// Where the save that is being placed would land: centred on the pointer, but inside the field.
    ui::Point PlacedSaveCorner() const;
    /// Changes the size of the zoom's scope while that follows the pointer, else of the brush.
    void AdjustSize(int delta, bool logarithmic);
    bool IsMarkingArea() const { return IsSelecting() && selectionMode != SelectionMode::PlaceSave; }
    bool ZoomFollowsPointer() const { return zoomShown && !zoomPinned; }
    bool CanDrawAtPointer() const { return InField(pointerPosition.x, pointerPosition.y) && !ZoomFollowsPointer(); }

    // view/Keyboard.cpp
    void OnKeyPress(const ui::KeyEvent& event) override;
    void OnKeyRelease(const ui::KeyEvent& event) override;
    /// Runs the first of the bindings that fits the event, if any does.
    void RunBinding(std::span<const KeyBinding> bindings, const ui::KeyEvent& event);
    void PressModifier(bool& held, const ui::KeyEvent& event);
    void ReleaseModifier(bool& held);
    void ApplyToolStrength();

    // view/KeyBindings.cpp
    static std::span<const KeyBinding> DrawingKeys();
    static std::span<const KeyBinding> PlacingKeys();
    void LoadPreset(const ui::KeyEvent& event);
    void ShowZoom();
    void ToggleDecorationMenu();
    void PlaceLastStamp();
    void ToggleRecording();
    void ToggleReplaceFlag(int flag);
    static void ExitPrompt();

    // view/Drawing.cpp
    void OnDraw() override;
    void DrawField();
    void DrawBrush();
    void DrawCursor(ui::Point at);
    void DrawPlacedSave();
    void DrawSelection();
    void DrawStatus();

    GameController& controller;

    // What the model has told.
    Renderer* viewRenderer = nullptr;
    const Brush* drawingBrush = nullptr;
    bool zoomShown = false;
    bool cellTool = false;      ///< the last tool works on whole cells
    bool simToolActive = false; ///< the last tool is one of the simulation's own, such as heat
    int previousMenu = -1;      ///< the last one shown other than the decoration menu
    std::optional<PixelBuffer> placedSaveImage;

    // Widgets. The listed buttons belong to the window.
    ToolStrip toolStrip{*this, [this](int slot, Tool& tool) { ChooseTool(slot, tool); }};
    ButtonBar bar{*this, controller};
    ColourRow colourRow{*this, controller};
    std::vector<ui::Button*> optionButtons;
    std::vector<ui::Button*> menuButtons; ///< by menu
    std::vector<ui::Button*> notificationButtons;

    // The pointer and the modifier keys.
    ui::Point pointerPosition;    ///< in the window
    ui::Point pointerSimPosition; ///< in the field, like the points below
    bool shiftHeld = false, ctrlHeld = false, altHeld = false;
    bool zoomPinned = false;

    // The stroke.
    StrokeMode strokeMode = StrokeMode::Freehand;
    bool strokeActive = false;
    int strokeSlot = 0;
    bool revertToFreehand = false; ///< the modifier that chose the mode has been let go during the stroke
    bool fillPending = false;      ///< no tick has filled yet: a quick click can begin and end between two
    ui::Point strokeStart;
    std::vector<ui::Point> pendingPoints; ///< of a freehand stroke, drawn at the next tick

    // The selection, whose second corner is the pointer.
    SelectionMode selectionMode = SelectionMode::None;
    std::optional<ui::Point> selectionStart;

    // What is written over the field.
    bool hudVisible = true;
    bool debugLineVisible = false;
    PointSample pointerSample;
    Introduction introduction;
    Tips tips;
    FrameCapture capture;
};
