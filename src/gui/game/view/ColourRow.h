#pragma once

#include "gui/game/widgets/ToolButton.h"
#include "gui/toolkit/Container.h"

class GameController;

/// The colour presets and the button of the colour picker, which stand beside the decoration tools.
class ColourRow {
public:
    ColourRow(ui::Container& window, GameController& controller);

    bool IsShown() const { return picker.GetParentWindow() != nullptr; }
    void SetShown(bool shown);

    void ShowColour(ui::Colour colour);
    void ShowPresets(const std::vector<ui::Colour>& colours);
    /// -1 for none.
    void MarkPreset(int active);

private:
    ui::Container& window;
    GameController& controller;
    ui::Button picker;
    std::vector<ui::Owned<ToolButton>> presets;
};
