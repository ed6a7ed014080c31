/*
 * Lists the tools whose names contain the typed text, ignoring case, and hands the chosen one to a
 * callback. The search field's action discards the old buttons and builds a new grid from the
 * model's tools. The first match is also remembered apart from its button, so that Return and "OK"
 * can choose it without a click on the grid. All these ways of choosing meet in Choose, which
 * reports the tool and then closes the window.
 */
#include "gui/game/windows/ElementSearchActivity.h"

#include "common/Text.h"
#include "gui/game/GameModel.h"
#include "gui/game/widgets/ToolButton.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Textbox.h"

namespace {

// The framed area under the search field, and the grid of buttons in it.
constexpr ui::Point ResultsPosition{8, 48};
constexpr ui::Point ResultsSize{220, 231};
constexpr int Columns = 7, Rows = 12;

ui::Point ResultPosition(int index)
{
    // The extra pixel leaves a gap between buttons. Index 9 lands in column 2 (9 % 7) of row 1 (9
    // / 7): two pitches to the right and one down.
    const ui::Point pitch = ToolButton::Size + ui::Point(1, 1);
    return ResultsPosition + ui::Point(2 + index % Columns * pitch.x, 2 + index / Columns * pitch.y);
}

} // namespace

ElementSearchActivity::ElementSearchActivity(const GameModel& model, ToolChosen chosen)
    : WindowActivity(ui::Centred, {236, 302}), model(model), chosen(std::move(chosen))
{
    AddLabel({4, 5}, {size.x - 8, 15}, "Element Search", ui::style::informationTitle);

    searchField = &Add<ui::Textbox>({8, 23}, {size.x - 16, 17});
    searchField->Align(ui::HorizontalAlign::Left);
    searchField->SetAction([this] { SearchTools(searchField->GetText()); });
    FocusComponent(searchField);

    Add<ui::Button>({size.x / 2, size.y - 15}, {size.x / 2, 15}, "OK").SetAction([this] {
        if (firstResult)
            Choose(LeftTool, *firstResult);
    });
    cancelButton = &Add<ui::Button>({0, size.y - 15}, {size.x / 2 + 1, 15}, "Close");
    cancelButton->SetAction([this] { Exit(); });

    SearchTools("");
}

void ElementSearchActivity::SearchTools(const std::string& query)
{
    // This still points at a match of the previous query, and AddResult sets it only while it is
    // null.
    firstResult = nullptr;
    Destroy(toolButtons);
    const std::string wanted = ToLower(query);
    // The grid holds 7 * 12 = 84 buttons, and matches beyond that are dropped. An empty query is
    // found in every name, so it lists the tools from the start.
    for (Tool* tool : model.GetAllTools())
        if (toolButtons.size() < Columns * Rows && ToLower(tool->GetName()).find(wanted) != std::string::npos)
            AddResult(*tool);
}

void ElementSearchActivity::AddResult(Tool& tool)
{
    if (!firstResult)
        firstResult = &tool;
    // The number of buttons so far is the index of the new one, so it must join the list only
    // after it has been placed.
    auto& button = Add<ToolButton>(ResultPosition(int(toolButtons.size())), ToolButton::Size);
    button.ShowTool(tool);
    if (const int slot = model.GetToolSlot(tool); slot != ReplaceTool)
        button.SetSelectionState(slot);
    // `button` and `tool` are themselves references, so the captures stay bound to the objects
    // after this function returns.
    button.SetAction([this, &button, &tool] {
        if (button.GetSelectionState() != NoToolSlot)
            Choose(button.GetSelectionState(), tool);
    });
    toolButtons.push_back(&button);
}

void ElementSearchActivity::Choose(int slot, Tool& tool)
{
    chosen(slot, &tool);
    Exit();
}

void ElementSearchActivity::OnKeyPress(const ui::KeyEvent& event)
{
    if (event.key != ui::key::Return && event.key != ui::key::KeypadEnter)
        return;
    // Without a match Return closes the window, whereas "OK" does nothing.
    if (firstResult)
        Choose(LeftTool, *firstResult);
    else
        Exit();
}

void ElementSearchActivity::OnDraw()
{
    DrawFrame();
    ui::DrawRect(position + ResultsPosition, ResultsSize, ui::style::white.WithAlpha(180));
}
