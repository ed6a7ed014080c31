/*
 * Builds the tools from the simulation's tables and some fixed lists, and finds them again by
 * identifier or element number. Add gives each tool to the owning list and puts a plain pointer
 * into a menu or the unlisted tools. The menus must therefore exist before the first Add, and the
 * order of the calls is the order within each menu.
 */
#include "gui/game/tools/ToolCatalogue.h"

#include "gui/game/GameModel.h"
#include "gui/game/tools/DecorationTool.h"
#include "gui/game/tools/ElementTool.h"
#include "gui/game/tools/ScreenTools.h"
#include "gui/game/tools/SimulationTool.h"
#include "gui/game/tools/WallTool.h"
#include "simulation/Simulation.h"
#include "simulation/tools/SimTool.h"

#include <algorithm>

namespace {

// Elements with their own way of painting get a special tool, made without the element's icon
// function. All others share ElementTool.
std::unique_ptr<Tool> MakeElementTool(int id, const Element& element)
{
    Tool::Info info{id, element.Name, element.Description, element.Colour, element.Identifier};
    switch (id) {
    case QX_STKM:
    case QX_STKM2:
    case QX_FIGH: return std::make_unique<PlopTool>(std::move(info));
    case QX_LIGH: return std::make_unique<Element_LIGH_Tool>(std::move(info));
    case QX_TESC: return std::make_unique<Element_TESC_Tool>(std::move(info));
    default: return std::make_unique<ElementTool>(std::move(info), element.Icon);
    }
}

// Searches from the front, so the first match wins. The getter is a member function that the
// search applies to each pointer.
template <class Key, class Getter>
Tool* FindAmong(const std::vector<Tool*>& tools, const Key& key, Getter getter)
{
    const auto found = std::ranges::find(tools, key, getter);
    return found == tools.end() ? nullptr : *found;
}

} // namespace

ToolCatalogue::ToolCatalogue(GameModel& model)
{
    // One menu for each section in table order, so that a section number can serve as the index in
    // Add.
    for (const MenuSectionInfo& section : menuSections)
        menus.emplace_back(section.icon[0], section.name);
    AddElementTools(model.GetSimulation());
    AddLifeTools();
    AddWallTools();
    AddSimulationTools(model.GetSimulation());
    AddScreenTools(model);
    AddDecorationTools();
}

Tool& ToolCatalogue::Add(int section, std::unique_ptr<Tool> tool)
{
    // The reference is to the tool itself and not to the list's slot, so it stays valid when the
    // list grows and moves its pointers.
    Tool& added = *tools.emplace_back(std::move(tool));
    // As unsigned, a negative section becomes a huge number, so one comparison turns away values
    // on both sides of the range.
    if (unsigned(section) < menus.size())
        menus[section].AddTool(added);
    else
        unlistedTools.push_back(&added);
    return added;
}

void ToolCatalogue::AddElementTools(const Simulation& sim)
{
    for (int id = 0; id < QX_NUM; id++)
        if (const Element& element = sim.elements[id]; element.Enabled) {
            const int section = element.MenuVisible ? element.MenuSection : SC_HIDDEN;
            // Hidden elements are entered here too, so FindElementTool reaches them. The tools for
            // single LIFE rules are not.
            elementTools.push_back(&Add(section, MakeElementTool(id, element)));
        }
}

void ToolCatalogue::AddLifeTools()
{
    for (int variant = 0; variant < LifeTypeCount; variant++) {
        const LifeType& life = lifeTypes[variant];
        // The number holds both the element and the rule, which is how SampleTool finds the tool
        // for a particle. The identifier's prefix makes IsBuiltInElement true.
        Add(SC_LIFE,
            std::make_unique<ElementTool>(Tool::Info{WithVariant(QX_LIFE, variant), life.name, life.description,
                                                     life.colour, std::string("DEFAULT_QX_LIFE_") + life.name}));
    }
}

void ToolCatalogue::AddWallTools()
{
    for (int wall = 0; wall < WallTypeCount; wall++)
        Add(SC_WALL, std::make_unique<WallTool>(wall));
}

void ToolCatalogue::AddSimulationTools(const Simulation& sim)
{
    // The id is the tool's place in the simulation's list and is handed back when the tool is
    // used, so the count must not skip an entry.
    for (int id = 0; const auto& tool : sim.tools)
        Add(SC_TOOL, std::make_unique<SimulationTool>(
                         Tool::Info{id++, tool->Name, tool->Description, tool->Colour, tool->Identifier}));
}

void ToolCatalogue::AddScreenTools(GameModel& model)
{
    // These four all have the number 0, as does the first simulation tool, so only the identifier
    // tells them apart.
    Add(SC_TOOL, std::make_unique<WindTool>());
    Add(SC_TOOL, std::make_unique<PropertyTool>());
    Add(SC_TOOL, std::make_unique<SignTool>());
    Add(SC_TOOL, std::make_unique<SampleTool>(model));
}

void ToolCatalogue::AddDecorationTools()
{
    static constexpr struct {
        DecoMode mode;
        const char* name;
        const char* description;
    } Kinds[] = {
        {DECO_ADD, "ADD", "Colour blending: Add."},
        {DECO_SUBTRACT, "SUB", "Colour blending: Subtract."},
        {DECO_MULTIPLY, "MUL", "Colour blending: Multiply."},
        {DECO_DIVIDE, "DIV", "Colour blending: Divide."},
        {DECO_SMUDGE, "SMDG", "Smudge tool, blends surrounding deco together."},
        {DECO_CLEAR, "CLR", "Erase any set decoration."},
        {DECO_DRAW, "SET", "Draw decoration (No blending)."},
    };
    for (const auto& [mode, name, description] : Kinds)
        Add(SC_DECO, std::make_unique<DecorationTool>(mode, name, description));
}

// The vector is new with each call, but its pointers are borrowed and last only as long as the
// catalogue's tools.
std::vector<Tool*> ToolCatalogue::GetAllTools() const
{
    std::vector<Tool*> all;
    for (const Menu& menu : menus)
        all.insert(all.end(), menu.GetToolList().begin(), menu.GetToolList().end());
    all.insert(all.end(), unlistedTools.begin(), unlistedTools.end());
    return all;
}

Tool* ToolCatalogue::FindListedTool(std::string_view identifier) const
{
    for (const Menu& menu : menus)
        if (Tool* tool = FindAmong(menu.GetToolList(), identifier, &Tool::GetIdentifier))
            return tool;
    return nullptr;
}

// The list searched is temporary, but the result points to a tool that the catalogue owns and so
// outlives it.
Tool* ToolCatalogue::FindTool(std::string_view identifier) const
{
    return FindAmong(GetAllTools(), identifier, &Tool::GetIdentifier);
}

// Looks only among the element tools, because walls and other kinds count their numbers from 0 as
// well.
Tool* ToolCatalogue::FindElementTool(int element) const
{
    return FindAmong(elementTools, element, &Tool::GetToolNumber);
}
