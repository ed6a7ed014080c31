/*
 * Builds the tool catalogue and tracks which tool each slot holds, along with the brush and the
 * decoration colours. There are two sets of slots, and the active menu decides which one is read
 * and written. Slots and the last tool are plain pointers into the catalogue, so a rebuild has to
 * find them anew before the observers hear of it.
 */
#include "gui/game/GameModel.h"
#include "gui/game/tools/DecorationTool.h"
#include "simulation/Element.h"

#include <algorithm>
#include <utility>

namespace {

using Observer = GameModelObserver;

constexpr auto PlainDecorationTool = "DEFAULT_DECOR_SET";

} // namespace

void GameModel::BuildMenus()
{
    // The old tools live until the observers have let go of them.
    const ToolCatalogue previous = std::exchange(catalogue, ToolCatalogue(*this));
    // These point to tools of the old catalogue, which `previous` keeps alive while their
    // identifiers are read below.
    const ToolSet chosen = toolSets[NormalTools];

    // Both sets get their defaults, then the normal one gets the user's choices back by
    // identifier. The decoration set stays at its defaults.
    ChooseDefaultTools();
    for (int slot = 0; slot < ToolSlotCount; slot++)
        if (chosen[slot])
            toolSets[NormalTools][slot] = catalogue.FindTool(chosen[slot]->GetIdentifier());
    lastTool = GetActiveTool(LeftTool);
    // The tools are new objects and have not been given the current colour yet.
    ColourDecorationTools();

    // The menu list goes first: on it the view drops its old buttons and tools, and the later
    // calls fill in and mark the new ones.
    Notify(&Observer::NotifyMenuListChanged);
    Notify(&Observer::NotifyToolListChanged);
    Notify(&Observer::NotifyActiveToolsChanged);
    Notify(&Observer::NotifyLastToolChanged);
}

void GameModel::ChooseDefaultTools()
{
    static constexpr const char* Defaults[ToolSetCount][ToolSlotCount] = {
        {"DEFAULT_QX_DUST", "DEFAULT_QX_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_QX_NONE"},
        {PlainDecorationTool, "DEFAULT_DECOR_CLR", "DEFAULT_UI_SAMPLE", "DEFAULT_QX_NONE"},
    };
    for (int set = 0; set < ToolSetCount; set++)
        for (int slot = 0; slot < ToolSlotCount; slot++)
            toolSets[set][slot] = FindToolByIdentifier(Defaults[set][slot]);
}

GameModel::ToolSetId GameModel::ActiveToolSet() const
{
    return activeMenu == SC_DECO ? DecorationTools : NormalTools;
}

void GameModel::SetActiveMenu(int menu)
{
    const ToolSetId before = ActiveToolSet();
    activeMenu = menu;
    Notify(&Observer::NotifyToolListChanged);
    // Moving between two ordinary menus keeps the same set. Only entering or leaving SC_DECO swaps
    // the tools in the slots.
    if (ActiveToolSet() != before)
        Notify(&Observer::NotifyActiveToolsChanged);
}

void GameModel::SetActiveTool(int slot, Tool* tool)
{
    toolSets[ActiveToolSet()][slot] = tool;
    Notify(&Observer::NotifyActiveToolsChanged);
}

int GameModel::GetToolSlot(const Tool& tool) const
{
    const ToolSet& active = toolSets[ActiveToolSet()];
    // Compares addresses, not identifiers. A tool held in several slots yields the lowest one.
    const auto found = std::ranges::find(active, &tool);
    return found == active.end() ? NoToolSlot : int(found - active.begin());
}

void GameModel::SetLastTool(Tool* tool)
{
    if (std::exchange(lastTool, tool) != tool)
        Notify(&Observer::NotifyLastToolChanged);
}

void GameModel::SetBrushIndex(int index)
{
    // Stepping past the last brush wraps around: with 3 brushes, index 3 gives 0. The list must
    // not be empty.
    currentBrush = int(unsigned(index) % brushList.size());
    Notify(&Observer::NotifyBrushChanged);
}

void GameModel::SetDecorationColour(ui::Colour colour)
{
    decorationColour = colour;
    ColourDecorationTools();
    Notify(&Observer::NotifyColourSelectorColourChanged);
}

void GameModel::ColourDecorationTools()
{
    // Scripts can put elements into this menu too.
    for (Tool* tool : GetMenuList()[SC_DECO].GetToolList())
        if (auto* decorationTool = dynamic_cast<DecorationTool*>(tool))
            decorationTool->paint = decorationColour;
}

void GameModel::SetColourSelectorVisible(bool visible)
{
    // The exchange stores the new value and yields the old one, so setting the same value again
    // tells nobody.
    if (std::exchange(colourSelectorVisible, visible) != visible)
        Notify(&Observer::NotifyColourSelectorVisibilityChanged);
}

void GameModel::SetActiveColourPreset(int preset)
{
    // Choosing the preset that is already active puts the plain decoration tool in the left slot
    // of the active set.
    if (std::exchange(activeColourPreset, preset) == preset)
        SetActiveTool(LeftTool, FindToolByIdentifier(PlainDecorationTool));
    Notify(&Observer::NotifyColourActivePresetChanged);
}

void GameModel::SetActivePresetColour(ui::Colour colour)
{
    // One comparison covers both ends: -1, meaning no preset, turns into a huge unsigned number
    // and is refused like an index past the end.
    if (unsigned(activeColourPreset) >= colourPresets.size())
        return;
    colourPresets[activeColourPreset] = colour;
    Notify(&Observer::NotifyColourPresetsChanged);
}
