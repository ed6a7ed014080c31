/*
 * Lists the screens that the soak test has to reach, each with a share of the events and a
 * function that brings the screen up. The functions go through the controller, a tool, a script or
 * clicks, and many then run frames until requests or tiles have arrived. Some build on others, as
 * the context menu does on the search. A route may fall short without failing, for instance when
 * there is no tile to click; the caller looks at which screen is on top afterwards.
 */
#include "soak/Routes.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "common/Text.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/profile/ProfileActivity.h"
#include "gui/save/LocalSaveActivity.h"
#include "gui/tiles/SaveButton.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/DropDown.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"

namespace {

/// Gives background work the time to fill the screen, unless the dice want the screen to be used before that.
void LetLoad(GameFixture& game, Dice& dice, const std::function<bool()>& loaded)
{
    // With 0 the wait stops at the first check, before `loaded` is even asked. With 60 it gives up
    // at the 61st check. Running out is no failure, so the result is dropped.
    int framesLeft = dice.OneIn(4) ? 0 : 60;
    (void)game.RunUntil([&] { return framesLeft-- == 0 || loaded(); });
}

void LetRequestsEnd(GameFixture& game, Dice& dice)
{
    LetLoad(game, dice, [] { return RequestBroker::Instance().IsIdle(); });
}

bool ShowsTiles(const GameFixture& game)
{
    return !game.All<ui::SaveButton>().empty();
}

void LetTilesAppear(GameFixture& game, Dice& dice)
{
    LetLoad(game, dice, [&] { return ShowsTiles(game); });
}

template <class T>
void ClickAny(GameFixture& game, Dice& dice, ui::MouseButton button = ui::MouseButton::Left)
{
    // There must be something to pick from, so an empty screen gets no click.
    if (const std::vector<T*> components = game.All<T>(); !components.empty())
        game.Click(*dice.Pick(components), button);
}

void ClickIfShown(GameFixture& game, std::string_view text)
{
    if (const auto* button = game.Find<ui::Button>(text))
        game.Click(*button);
}

void RunScript(GameFixture& game, const std::string& code)
{
    game.controller.GetScriptHost().Command(code);
}

void UseTool(GameFixture& game, Dice& dice, std::string_view identifier)
{
    constexpr ui::Point places[] = {{0, 0}, {100, 100}, {XRES - 5, YRES - 5}};
    const ui::Point at = dice.Pick(places);
    // Puts a sign close to where the tool will be used, in half of the cases where the field has
    // none: for the place 100, 100 it stands at 97, 109.
    if (game.sim.signs.empty() && dice.OneIn(2))
        game.sim.signs.emplace_back("{p}", at.x - 3, at.y + 9, Sign::Left);
    // Gives the tool something to act on. At the place 0, 0 the box runs from -5 to 5 and so
    // reaches over the edge of the field.
    game.sim.CreateBox(at.x - 5, at.y - 5, at.x + 5, at.y + 5, dice.Below(QX_BUILTIN_COUNT));
    // The result is used without a check, so the identifier must be that of an existing tool.
    game.model.FindToolByIdentifier(identifier)->Click(game.sim, game.model.GetBrush(), at);
}

void LoadOnlineSave(GameFixture& game, Dice& dice)
{
    // When the server gives no save, the field stays as it was and callers carry on with that.
    if (std::optional<SaveInfo> save = Client::Instance().GetSave(dice.Between(1, StockedSaves), 0)) {
        // The simulation comes from the local sample; the server supplies only the record around
        // it.
        save->SetGameSave(std::make_unique<GameSave>(SampleSave()));
        game.controller.LoadSave(*save);
    }
}

void PickTool(GameFixture& game, Dice& dice)
{
    if (dice.OneIn(4))
        LoadOnlineSave(game, dice);
    // Half of the time not an element, since those are so many and all draw alike.
    constexpr int otherMenus[] = {SC_WALL, SC_TOOL, SC_DECO};
    const std::vector<Tool*> tools =
        dice.OneIn(2) ? game.model.GetAllTools() : game.model.GetMenuList()[dice.Pick(otherMenus)].GetToolList();
    // One tool in four goes to the right button's slot.
    const int slot = dice.OneIn(4) ? RightTool : LeftTool;
    game.controller.SetActiveTool(slot, dice.Pick(tools));
    if (dice.OneIn(2)) {
        constexpr int modifiers[] = {UiDriver::Shift, UiDriver::Ctrl, UiDriver::Shift | UiDriver::Ctrl};
        // The modifier has to be held before the drag starts, and released after it so that it
        // does not colour later input.
        game.Hold(dice.Pick(modifiers));
        game.Drag({dice.Below(XRES), dice.Below(YRES)}, {dice.Below(XRES), dice.Below(YRES)});
        game.Release();
    }
}

void OpenSearch(GameFixture& game, Dice& dice)
{
    game.controller.OpenSearch();
    LetTilesAppear(game, dice);
}

void OpenPreview(GameFixture& game, Dice& dice)
{
    // Ids run from 1 to StockedSaves, so the one beyond asks for a save that was not stocked.
    const int id = dice.Between(1, StockedSaves + 1);
    game.controller.OpenSavePreview(id, 0, dice.OneIn(10));
    LetRequestsEnd(game, dice);
}

void OpenProfile(GameFixture& game, Dice& dice)
{
    // The cast gives both branches the type void, which the conditional operator needs here.
    dice.OneIn(2) ? game.controller.OpenProfile() : void(ui::Open<ProfileActivity>("bob"));
    LetRequestsEnd(game, dice);
}

void OpenTags(GameFixture& game, Dice& dice)
{
    LoadOnlineSave(game, dice);
    game.controller.OpenTags();
}

void OpenUploadForm(GameFixture& game, Dice& dice)
{
    LoadOnlineSave(game, dice);
    dice.OneIn(3) ? game.controller.SaveAsCurrent() : game.controller.OpenSaveWindow();
    // Waits for the notice to go away, since a click on the form is of no use to callers while it
    // is still being saved.
    LetLoad(game, dice, [&] { return !game.Shows("Saving to server"); });
}

void OpenStamps(GameFixture& game, Dice& dice)
{
    // Adds a stamp on each visit, so the browser has something to show even after StartBulkAction
    // has deleted some.
    Client::Instance().AddStamp(SampleSave());
    game.controller.OpenStamps();
    LetTilesAppear(game, dice);
}

void OpenFiles(GameFixture& game, Dice& dice)
{
    const GameSave save = SampleSave();
    // The number runs from 0 to 13, so repeated visits use at most fourteen names and do not fill
    // the folder without end.
    WriteLocalSave(&save, Format("%s/sample %d.kgs", LocalSaveFolder, dice.Below(14)));
    game.controller.OpenLocalBrowse();
    LetTilesAppear(game, dice);
}

void ActOnFile(GameFixture& game, Dice& dice, void (ui::SaveButton::*action)())
{
    OpenFiles(game, dice);
    // OpenFiles may have returned without waiting at all, so the tiles are awaited once more. An
    // action needs a tile to be called on; if none comes, nothing is done.
    if (game.RunUntil([&] { return ShowsTiles(game); }))
        (dice.Pick(game.All<ui::SaveButton>())->*action)();
}

void StartBulkAction(GameFixture& game, Dice& dice)
{
    const bool online = dice.OneIn(2);
    online ? OpenSearch(game, dice) : OpenStamps(game, dice);
    // The tile has to be clicked with the middle button before the action's button is looked for.
    // If no tile has appeared yet, there is no click, and the route may end on the browser itself.
    ClickAny<ui::SaveButton>(game, dice, ui::MouseButton::Middle);
    if (const auto* button = game.Find<ui::Button>(online ? "Favourite" : "Delete"))
        game.Click(*button);
    // Deleting takes a further Return; adding to the favourites does not.
    if (!online)
        game.KeyDown(ui::key::Return);
}

/// Has one of every control, which change the window while they are being served.
constexpr const char* ScriptWindow = R"(
    local window = Window(-1, -1, 200, 130)
    local controls = {Button(5, 5, 90, 16, "Swap"), Textbox(5, 25, 190, 16), Checkbox(5, 45, 90, 16, "Ask"),
                      Slider(5, 65, 190, 16, 10), ProgressBar(5, 85, 190, 16), Label(5, 105, 190, 16, "Label")}
    for _, control in ipairs(controls) do window:addComponent(control) end
    controls[1]:action(function(button) window:removeComponent(button) window:addComponent(button) end)
    controls[2]:onTextChanged(function(box) controls[6]:text(box:text()) end)
    controls[3]:action(function() controls[2]:text(kso.input("Ask", "Text?")) collectgarbage() end)
    controls[4]:onValueChanged(function(slider, value) controls[5]:progress(value) slider:steps(value + 3) end)
    window:onTryExit(function() ui.closeWindow(window) end)
    ui.showWindow(window))";

/// Makes a route's `follow` of statements, which may use `game` and `dice`.
#define BY(...) [](GameFixture& game, [[maybe_unused]] Dice& dice) { __VA_ARGS__; }

// A name must match what Monkey::TopScreen returns, "(blocking)" included, or its tally stays at 0
// and the test fails. Shares are relative: 160 events on GameView at 16 count the same as 10 on
// ContextMenu at 1. The first entry is also the one NextRoute starts its comparison from, so the
// table must not be empty.
constexpr Route routes[] = {
    {"GameView", 16, PickTool},
    {"ConsoleView", 3, BY(game.controller.ShowConsole())},
    {"SearchView", 3, OpenSearch},
    {"PreviewView", 3, OpenPreview},
    {"LoginView", 2, BY(game.controller.OpenLogin())},
    {"ProfileActivity", 2, OpenProfile},
    {"TagsView", 2, OpenTags},
    {"ServerSaveActivity", 2, OpenUploadForm},
    {"LocalSaveActivity", 2, BY(game.controller.OpenLocalSaveWindow(false))},
    {"LocalBrowserView", 2, OpenStamps},
    {"FileBrowserActivity", 2, OpenFiles},
    {"OptionsView", 2, BY(game.controller.OpenOptions())},
    {"RenderView", 2, BY(game.controller.OpenRenderOptions())},
    {"ColourPickerActivity", 2, BY(game.controller.OpenColourPicker())},
    {"ElementSearchActivity", 2, BY(game.controller.OpenElementSearch())},
    {"SignWindow", 2, BY(UseTool(game, dice, "DEFAULT_UI_SIGN"))},
    {"PropertyWindow", 2, BY(UseTool(game, dice, "DEFAULT_UI_PROPERTY"))},
    {"LuaWindow", 2, BY(RunScript(game, ScriptWindow))},
    {"TaskWindow", 1, StartBulkAction},
    {"DropDownWindow", 1, BY(game.controller.OpenOptions(); ClickAny<ui::DropDown>(game, dice))},
    {"ContextMenu", 1, BY(OpenSearch(game, dice); ClickAny<ui::SaveButton>(game, dice, ui::MouseButton::Right))},
    {"ConfirmPrompt", 1, BY(game.controller.Install())},
    {"TextPrompt", 1, BY(OpenPreview(game, dice); ClickIfShown(game, "Report"))},
    {"InformationMessage", 1, BY(OpenUploadForm(game, dice); ClickIfShown(game, "Save Uploading Rules"))},
    {"ErrorMessage", 1, BY(game.controller.OpenSavePreview(0, 0, false); LetRequestsEnd(game, dice))},
    {"SaveIDMessage", 1, [](GameFixture&, Dice& dice) { ui::Open<SaveIDMessage>(dice.Next()); }},
    {"TextPrompt (blocking)", 1, BY(ActOnFile(game, dice, &ui::SaveButton::ActivateHistoryOrRename))},
    {"ConfirmPrompt (blocking)", 1, BY(ActOnFile(game, dice, &ui::SaveButton::ActivateAuthorOrDelete))},
    {"ErrorMessage (blocking)", 1, BY(RunScript(game, "kso.throw_error('Oops')"))},
};

} // namespace

// The table lives as long as the program, so references to its routes may be kept.
std::span<const Route> AllRoutes()
{
    return routes;
}
