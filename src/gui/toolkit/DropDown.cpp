/*
 * Shows the chosen option in a field and opens a separate window with a button per option when
 * pressed. Picking a row closes that window, updates the field and then runs the action. The list
 * window belongs to the field and is built anew on each press, so it reflects the options of that
 * moment.
 */
#include "gui/toolkit/DropDown.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Window.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int RowHeight = 16;

class DropDownWindow : public Window {
public:
    using Window::Window;

private:
    void OnDraw() override { Screen().ClearRect(position.x, position.y, size.x, size.y); }
    // Only hides the window; the field keeps it until the next press replaces it or the field lets
    // it go.
    void OnTryExit(ExitMethod) override { Hide(); }
};

} // namespace

DropDown::DropDown(Point position, Point size) : Component(position, size) {}

DropDown::~DropDown() = default;

void DropDown::Withdraw()
{
    // The rows call back into this field, so the list goes before the field leaves its container.
    list.reset();
    Component::Withdraw();
}

void DropDown::AddOption(Option option)
{
    if (std::ranges::find(options, option) == options.end())
        options.push_back(std::move(option));
}

void DropDown::SetOption(int value)
{
    ShowOption(std::ranges::find(options, value, &Option::value));
}

void DropDown::SetOption(const std::string& text)
{
    ShowOption(std::ranges::find(options, text, &Option::text));
}

void DropDown::ShowOption(std::vector<Option>::const_iterator option)
{
    if (option == options.end())
        return;
    // A copy, so it stays valid when AddOption makes the vector move its elements.
    shown = *option;
    ComputeTextPosition(shown->text);
}

DropDown::Option DropDown::GetOption() const
{
    return shown.value_or(Option{"", -1});
}

void DropDown::OptionPicked(const std::string& text)
{
    list->Halt();
    // `text` is the string captured by the row's action, and the row belongs to this list. Reading
    // it below relies on the deletion being put off until the running dispatch has ended.
    list.reset();
    SetOption(text);
    RunAction(onOptionChanged, GetOption());
}

void DropDown::MousePressedOn(Point, MouseButton)
{
    // Three options give a height of 49: rows start at y = 1, 17 and 33, and the last ends at 49.
    const Point listSize{size.x + 10, RowHeight * int(options.size()) + 1};
    list = MakeOwned<DropDownWindow>(GetScreenPosition() - Point(5, 3), listSize);
    int y = 1;
    for (const Option& option : options) {
        Button& row = list->Add<Button>({1, y}, {listSize.x - 2, RowHeight}, option.text);
        row.appearance = appearance;
        if (&option != &options.front())
            row.appearance.border = {0, 1, 1, 1};
        row.SetAction([this, text = option.text] { OptionPicked(text); });
        y += RowHeight;
    }
    list->Show();
}

void DropDown::Draw(Point screenPosition)
{
    // The flag stays clear while no option is shown, because the exchange is then not reached.
    if (shown && !std::exchange(laidOut, true))
        ComputeTextPosition(shown->text);
    const ComponentStyle& look = appearance;
    FillRect(screenPosition - Point(1, 1), size + Point(2, 2),
             pointerInside ? look.backgroundHover : look.backgroundInactive);
    DrawRect(screenPosition, size, pointerInside ? look.borderHover : look.borderInactive);
    if (shown)
        DrawText(screenPosition + textPosition, shown->text, pointerInside ? look.textHover : look.textInactive);
}

} // namespace ui
