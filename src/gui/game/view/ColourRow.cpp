/*
 * Keeps a row of colour buttons that can be put into the window and taken out again. The row holds
 * the buttons itself, so hiding them does not destroy them, and whether the picker has a parent
 * window serves as the record of being shown.
 */
#include "gui/game/view/ColourRow.h"

#include "gui/game/GameController.h"
#include "gui/game/view/ToolStrip.h"

ColourRow::ColourRow(ui::Container& window, GameController& controller)
    : window(window), controller(controller), picker({XRES / 2 - 8, ToolStrip::Top}, {16, 16}, "", "Pick Colour")
{
    picker.SetAction([&controller] { controller.OpenColourPicker(); });
}

void ColourRow::SetShown(bool shown)
{
    const auto apply = [&](ui::Component& button) { shown ? window.AddComponent(button) : button.Withdraw(); };
    for (const ui::Owned<ToolButton>& preset : presets)
        apply(*preset);
    apply(picker);
}

void ColourRow::ShowColour(ui::Colour colour)
{
    picker.appearance.backgroundInactive = picker.appearance.backgroundHover = colour;
}

void ColourRow::ShowPresets(const std::vector<ui::Colour>& colours)
{
    // The old buttons go along with their selection marks, so MarkPreset has to be called again
    // afterwards. Emptying the list also restarts the indices at 0.
    presets.clear();
    for (const ui::Colour colour : colours) {
        const int index = int(presets.size());
        const ui::Point at{5 + ToolStrip::Pitch * index, ToolStrip::Top};
        ToolButton& button =
            *presets.emplace_back(ui::MakeOwned<ToolButton>(at, ToolButton::Size, "", "Decoration Presets."));
        button.appearance.backgroundInactive = colour;
        button.SetAction([this, index, colour] {
            controller.SetActiveColourPreset(index);
            controller.SetColour(colour);
        });
        // While the row is hidden, new buttons wait for SetShown to add them.
        if (IsShown())
            window.AddComponent(button);
    }
}

void ColourRow::MarkPreset(int active)
{
    for (int i = 0; i < std::ssize(presets); i++)
        presets[i]->SetSelectionState(i == active ? LeftTool : NoToolSlot);
}
