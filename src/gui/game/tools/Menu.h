#pragma once

#include "gui/game/tools/Tool.h"

#include <vector>

/// A group of tools behind one button of the right-hand column. The tools belong to the ToolCatalogue.
class Menu {
public:
    Menu(char icon, std::string description) : icon(icon), description(std::move(description)) {}

    /// A glyph of the font.
    char GetIcon() const { return icon; }
    const std::string& GetDescription() const { return description; }

    const std::vector<Tool*>& GetToolList() const { return tools; }
    void AddTool(Tool& tool) { tools.push_back(&tool); }

private:
    char icon;
    std::string description;
    std::vector<Tool*> tools;
};
