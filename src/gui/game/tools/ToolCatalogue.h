#pragma once

#include "gui/game/tools/Menu.h"

#include <memory>

class GameModel;

/// Every tool there is, as the element table stood at one moment, sorted into the menus.
class ToolCatalogue {
public:
    ToolCatalogue() = default;
    explicit ToolCatalogue(GameModel& model);

    /// Indexed by the SC_ values.
    const std::vector<Menu>& GetMenus() const { return menus; }
    /// Menu by menu, and then the element tools that no menu shows.
    std::vector<Tool*> GetAllTools() const;

    // Each gives null when there is no such tool.
    Tool* FindListedTool(std::string_view identifier) const;
    /// Also finds the tools that no menu shows.
    Tool* FindTool(std::string_view identifier) const;
    Tool* FindElementTool(int element) const;

private:
    void AddElementTools(const Simulation& sim);
    void AddLifeTools();
    void AddWallTools();
    void AddSimulationTools(const Simulation& sim);
    void AddScreenTools(GameModel& model);
    void AddDecorationTools();

    /// Into the menu of that section or, when it has none, among the unlisted tools.
    Tool& Add(int section, std::unique_ptr<Tool> tool);

    std::vector<std::unique_ptr<Tool>> tools;
    std::vector<Menu> menus;
    std::vector<Tool*> unlistedTools;
    std::vector<Tool*> elementTools;
};
