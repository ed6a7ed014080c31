/*
 * Lays out a button for each tool and slides the row with the pointer. The lists of tools and
 * buttons run in parallel, and ShowTools rebuilds both. FollowPointer turns the pointer's x into
 * an offset, and ScrollTo moves the buttons by the change since the last offset, which scroll
 * remembers.
 */
#include "gui/game/view/ToolStrip.h"

#include "gui/game/GameModel.h"
#include "gui/game/tools/DecorationTool.h"
#include "gui/game/view/DecorationIcon.h"
#include "gui/game/widgets/ToolButton.h"

#include <algorithm>

namespace {

/// Where a button before the first would stand.
constexpr int RightEnd = XRES - 8;
/// The length of strip that is on the screen at once.
constexpr int ShownLength = 595;
constexpr int LongestFixedStrip = 597;
/// From here leftwards the strip has slid as far as it goes.
constexpr int LeftmostPointerX = 15;

} // namespace

ToolStrip::ToolStrip(ui::Container& window, ToolChosen chosen)
    : window(window), chosen(std::move(chosen)), indicator(window.Add<ui::Button>({0, YRES + 21}, {XRES, 2}))
{
    indicator.appearance.borderHover = indicator.appearance.borderActive = ui::Colour::Grey(200);
}

void ToolStrip::Clear()
{
    window.Destroy(buttons);
    tools.clear();
    // New buttons are laid out unscrolled, and an old offset would shift them wrongly at the next
    // ScrollTo.
    scroll = 0;
}

void ToolStrip::ShowTools(const GameModel& model)
{
    Clear();
    tools = model.GetToolList();
    int x = RightEnd;
    for (Tool* tool : tools) {
        x -= Pitch;
        auto& button = window.Add<ToolButton>({x, Top}, ToolButton::Size);
        if (const auto* decoration = dynamic_cast<const DecorationTool*>(tool))
            button.ShowTool(*tool, MakeDecorationIcon(tool->GetToolNumber(), decoration->paint));
        else
            button.ShowTool(*tool);
        // The button has set its selection state from the mouse button before this runs. The
        // captured this is why the strip must not be copied.
        button.SetAction([this, &button, tool] { chosen(button.GetSelectionState(), *tool); });
        buttons.push_back(&button);
    }
    MarkActiveTools(model);
}

void ToolStrip::MarkActiveTools(const GameModel& model)
{
    for (std::size_t i = 0; i < tools.size(); i++)
        buttons[i]->SetSelectionState(model.GetToolSlot(*tools[i]));
}

void ToolStrip::FollowPointer(ui::Point pointer)
{
    if (buttons.empty())
        return;
    const int length = int(buttons.size()) * Pitch;
    // The bar's share of the width is the share of the strip that is shown: 30 tools are 930 long,
    // which gives 354025 / 930 = 380.
    indicator.size.x = std::min(XRES - 1, int(ShownLength * ShownLength / float(length)));
    if (length <= LongestFixedStrip) {
        indicator.position.x = 1;
        return;
    }

    const float x = float(std::clamp(pointer.x, LeftmostPointerX, XRES));
    indicator.position.x = int(float(XRES - indicator.size.x) * (1.0f / XRES) * x);
    // The offset runs from 0 at the right edge to nearly the whole surplus, negative, at the left.
    // With a length of 930 and the pointer halfway it is 335 / -2, cut to -167. The condition
    // keeps the right edge from dividing by zero.
    ScrollTo(x < XRES ? int(float(length - ShownLength) / (XRES / (x - XRES))) : 0);
    MarkHovered(pointer);
}

void ToolStrip::ScrollTo(int offset)
{
    for (ToolButton* button : buttons) {
        button->position.x -= offset - scroll;
        // A button that would be cut off at either end is hidden as a whole.
        button->visible = button->position.x > 0 && button->position.x + button->size.x <= XRES - 2;
    }
    scroll = offset;
}

void ToolStrip::MarkHovered(ui::Point pointer)
{
    if (pointer.y <= Top || pointer.y >= Top + ToolButton::Size.y)
        return;
    for (ToolButton* button : buttons) {
        const ui::Point at = pointer - button->position;
        if (at.x > 0 && at.x < button->size.x)
            button->MouseEntered(at);
        else
            button->MouseLeft(at);
    }
}
