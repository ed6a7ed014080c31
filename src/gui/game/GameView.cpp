/*
 * Keeps the widgets of the sandbox window in step with the model and hands the user's choices to
 * the controller. A click calls the controller, and the display changes when the model's
 * notification comes back. Lists of buttons are destroyed and rebuilt whole on each change, since
 * their actions hold references to the model's objects. Some handlers call others, because one
 * change can affect several parts of the window.
 */
#include "gui/game/GameView.h"

#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/WindowManager.h"
#include "render/Renderer.h"
#include "render/SaveRenderer.h"
#include "simulation/Element.h"

namespace {

constexpr ui::Point SquareButton{15, 15};
constexpr int ColumnX = ScreenWidth - 16;
constexpr int ColumnPitch = 16;
constexpr int ElementSearchY = ScreenHeight - 2 * ColumnPitch;
constexpr ui::Sides GlyphMargin{0, 2, 3, 2};

constexpr int FirstNotificationY = YRES - 23;
constexpr int NotificationPitch = 17;

// A slot or the last tool may be empty; a null tool matches nothing.
bool IdentifierContains(const Tool* tool, std::string_view part)
{
    return tool && tool->GetIdentifier().find(part) != std::string::npos;
}

void StyleAsNotification(ui::Button& button)
{
    button.appearance.textInactive = button.appearance.borderInactive = ui::style::warningTitle;
    button.appearance.textHover = button.appearance.borderHover = {255, 175, 0};
}

} // namespace

GameView::GameView(GameController& controller) : Window({}, ui::ScreenSize), controller(controller)
{
    auto& search =
        Add<ui::Button>({ColumnX, ElementSearchY}, SquareButton, std::string{glyph::Magnifier}, "Search for elements");
    search.appearance.margin = GlyphMargin;
    search.SetAction([&controller] { controller.OpenElementSearch(); });
}

void GameView::OnTick(float dt)
{
    // Moved before the stroke continues, so the scope is at this frame's pointer position.
    if (ZoomFollowsPointer())
        controller.SetZoomPosition(pointerPosition);
    ContinueStroke();
    introduction.Tick(dt);
    tips.Tick(dt, IsMarkingArea());
    controller.Update();
    tips.FadeLog(dt);
}

void GameView::SetDebugHUD(bool visible)
{
    debugLineVisible = visible;
    // Needs the renderer from NotifyRendererChanged, so that must have come first.
    viewRenderer->debugLines = visible;
}

// Menus and tools

void GameView::NotifyMenuListChanged(GameModel& model)
{
    // The old tools are freed once the model has finished notifying, so nothing in the strip may
    // still refer to them.
    Destroy(menuButtons);
    toolStrip.Clear();
    for (int menu = 0; menu < std::ssize(model.GetMenuList()); menu++)
        AddMenuButton(model, menu);
}

void GameView::AddMenuButton(GameModel& model, int menu)
{
    const std::vector<Menu>& menus = model.GetMenuList();
    // The column grows upwards from the search button. With 12 menus, menu 0 sits 192 pixels above
    // it and menu 11 sits 16 above, directly next to it.
    const ui::Point at{ColumnX, ElementSearchY - ColumnPitch * (int(menus.size()) - menu)};
    auto& button = Add<ui::Button>(at, SquareButton, std::string{menus[menu].GetIcon()}, menus[menu].GetDescription());
    button.appearance.margin = GlyphMargin;
    button.SetTogglable(true);
    menuButtons.push_back(&button);

    // The decoration menu changes what the mouse buttons do, so the pointer must not open it in passing.
    if (menu == SC_DECO)
        return button.SetAction([this] { controller.SetActiveMenu(SC_DECO); });
    // Hovering is enough to open a menu, but not with a mouse button down, or a stroke dragged
    // across the column would switch menus.
    const auto open = [this, menu] {
        if (!ui::WindowManager::Instance().buttons)
            controller.SetActiveMenu(menu);
    };
    button.SetAction(open);
    button.SetMouseEnterAction(open);
}

void GameView::NotifyToolListChanged(GameModel& model)
{
    const int activeMenu = model.GetActiveMenu();
    // Buttons were added in menu order, so a button's index is its menu's number.
    for (int menu = 0; menu < std::ssize(menuButtons); menu++)
        menuButtons[menu]->SetToggleState(menu == activeMenu);
    toolStrip.ShowTools(model);
    if (activeMenu != SC_DECO)
        previousMenu = activeMenu;
}

void GameView::ChooseTool(int slot, Tool& tool)
{
    // Ctrl and Alt without Shift send a built-in element to the replace slot, whatever button was
    // used. Otherwise a click that stands for no slot is ignored.
    const bool forReplacing = ctrlHeld && altHeld && !shiftHeld && tool.IsBuiltInElement();
    if (forReplacing || slot != NoToolSlot)
        controller.SetActiveTool(forReplacing ? ReplaceTool : slot, &tool);
}

void GameView::NotifyActiveToolsChanged(GameModel& model)
{
    toolStrip.MarkActiveTools(model);
    // Every slot is reported, not just the changed one, because switching to or from the
    // decoration menu replaces them all.
    for (int slot = 0; slot < ToolSlotCount; slot++)
        controller.ActiveToolChanged(slot, model.GetActiveTool(slot));
}

void GameView::NotifyLastToolChanged(GameModel& model)
{
    const Tool* tool = model.GetLastTool();
    // With no last tool both flags become false.
    cellTool = tool && tool->GetCellSize() == CELL;
    simToolActive = IdentifierContains(tool, "DEFAULT_TOOL_");
}

bool GameView::IsWindToolActive() const
{
    return IdentifierContains(controller.GetActiveTool(LeftTool), "DEFAULT_UI_WIND");
}

void GameView::NotifyBrushChanged(GameModel& model)
{
    // Points to the model's own brush, so each change of brush has to be announced for this to
    // stay valid.
    drawingBrush = &model.GetBrush();
}

void GameView::NotifyQuickOptionsChanged(GameModel& model)
{
    Destroy(optionButtons);
    for (QuickOption& option : model.GetQuickOptions()) {
        // The count is read before the button is added, so the first lands at y 1, the second at
        // 17 and the third at 33.
        const ui::Point at{ColumnX, 1 + ColumnPitch * int(optionButtons.size())};
        auto& button = Add<ui::Button>(at, SquareButton, option.GetIcon(), option.GetDescription());
        button.SetTogglable(true);
        // Holds a reference to the model's option. Whenever the options are made anew, this
        // handler must run again to replace the buttons.
        button.SetAction([&option] { option.Perform(); });
        // The listener refers to the button. It goes away with the old option, so it is not left
        // calling a destroyed button.
        option.AddListener([&button](const QuickOption& changed) { button.SetToggleState(changed.GetToggleState()); });
        optionButtons.push_back(&button);
    }
}

// Decoration colours

void GameView::NotifyColourSelectorVisibilityChanged(GameModel& model)
{
    colourRow.SetShown(model.GetColourSelectorVisible());
    // The row opens with no preset marked.
    if (colourRow.IsShown())
        controller.SetActiveColourPreset(-1);
}

void GameView::NotifyColourSelectorColourChanged(GameModel& model)
{
    colourRow.ShowColour(model.GetDecorationColour());
    // The decoration tools have just been given the new colour, so the strip has to show them
    // again.
    NotifyToolListChanged(model);
}

void GameView::NotifyColourPresetsChanged(GameModel& model)
{
    colourRow.ShowPresets(model.GetColourPresets());
    // The mark is set again on the presets just shown.
    NotifyColourActivePresetChanged(model);
}

void GameView::NotifyColourActivePresetChanged(GameModel& model)
{
    colourRow.MarkPreset(model.GetActiveColourPreset());
}

// The field and its saves

void GameView::NotifyRendererChanged(GameModel& model)
{
    viewRenderer = &model.GetRenderer();
}

void GameView::NotifyZoomChanged(GameModel& model)
{
    zoomShown = model.GetZoomEnabled();
}

void GameView::NotifyPausedChanged(GameModel& model)
{
    bar.ShowPaused(model.GetPaused());
}

void GameView::NotifySaveChanged(GameModel& model)
{
    if (model.GetSave())
        introduction.Dismiss();
    bar.ShowSave(model);
    // Runs for each save notification, after a vote as well as after a load or a clear.
    controller.TakeUndoSnapshot();
}

void GameView::NotifyUserChanged(GameModel& model)
{
    bar.ShowUser(model.GetUser());
    // Goes through the whole save update, so a change of user also asks for an undo snapshot.
    NotifySaveChanged(model);
}

void GameView::NotifyPlaceSaveChanged(GameModel& model)
{
    GameSave* save = model.GetPlaceSave();
    placedSaveImage = save ? SaveRenderer::Instance().Render(*save) : std::nullopt;
    // Depends on the image, not the save: if rendering yields none, placing does not begin. Either
    // way an area being marked out is abandoned.
    selectionMode = placedSaveImage ? SelectionMode::PlaceSave : SelectionMode::None;
}

// Messages

void GameView::NotifyInfoTipChanged(GameModel& model)
{
    tips.ShowInfo(model.GetInfoTip());
}

void GameView::NotifyLogChanged(GameModel&, const std::string& line)
{
    tips.AddLogLine(line);
}

void GameView::NotifyNotificationsChanged(GameModel& model)
{
    Destroy(notificationButtons);
    // The first entry is lowest, and each later one sits 17 pixels higher.
    int y = FirstNotificationY;
    for (const std::unique_ptr<Notification>& entry : model.GetNotifications()) {
        // The actions keep this plain pointer. The entry is held by unique_ptr, so it stays put if
        // the list moves its elements, but the buttons must be rebuilt once it is removed.
        Notification* notification = entry.get();
        const int width = Graphics::TextWidth(notification->message);
        // The text is right-aligned against the close button: 100 pixels of text start at XRES -
        // 130 in a button 108 wide, which ends 2 pixels short of it.
        auto& text = Add<ui::Button>({XRES - 30 - width, y}, {width + 8, SquareButton.y}, notification->message);
        text.SetAction([notification] { notification->Activate(); });

        auto& close = Add<ui::Button>({XRES - 20, y}, SquareButton);
        close.SetIcon(Icon::Close);
        close.appearance.margin.left += 2;
        close.appearance.margin.top += 2;
        const auto remove = [this, notification] { controller.RemoveNotification(notification); };
        close.SetAction(remove);
        // The alternate click closes it too.
        close.SetAlternateAction(remove);

        for (ui::Button* button : {&text, &close}) {
            StyleAsNotification(*button);
            notificationButtons.push_back(button);
        }
        y -= NotificationPitch;
    }
}
