#pragma once

#include "gui/toolkit/Point.h"
#include "gui/toolkit/Style.h"

#include <string>

class Brush;
class Simulation;

/// The places of the active tools: the three mouse buttons, and what the replace mode acts on.
enum ToolSlot : int { NoToolSlot = -1, LeftTool, RightTool, AlternateTool, ReplaceTool, ToolSlotCount };

/// What the user paints with. Each kind turns the gestures below into changes of the field and ignores those that it
/// has no use for. Points are in pixels of the field, and may lie outside it.
class Tool {
public:
    struct Info {
        int number; ///< the element, wall, simulation tool or blend mode, by kind
        std::string name;
        std::string description;
        Pixel colour; ///< of its button
        std::string identifier;
    };

    explicit Tool(Info info) : info(std::move(info)) {}
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    int GetToolNumber() const { return info.number; }
    const std::string& GetName() const { return info.name; }
    const std::string& GetDescription() const { return info.description; }
    ui::Colour GetColour() const { return {RedOf(info.colour), GreenOf(info.colour), BlueOf(info.colour)}; }
    /// What scripts know it by, and what stays the same when the menus are rebuilt.
    const std::string& GetIdentifier() const { return info.identifier; }
    /// False for the elements that scripts add, whose identifiers carry their own group's name.
    bool IsBuiltInElement() const { return info.identifier.find("DEFAULT_QX_") != std::string::npos; }

    /// The picture on its button; nothing for a tool that shows its name there.
    virtual std::optional<PixelBuffer> GetTexture(int /*width*/, int /*height*/) const { return std::nullopt; }
    /// The side of the squares that it acts on, in pixels.
    virtual int GetCellSize() const { return 1; }

    /// The button went up after a freehand stroke, however short.
    virtual void Click(Simulation&, const Brush&, ui::Point) {}
    virtual void Draw(Simulation&, const Brush&, ui::Point) {}
    /// `dragging` is true for the pieces of a freehand stroke and false for a ruled line.
    virtual void DrawLine(Simulation&, const Brush&, ui::Point /*from*/, ui::Point /*to*/, bool /*dragging*/) {}
    virtual void DrawRect(Simulation&, const Brush&, ui::Point /*corner1*/, ui::Point /*corner2*/) {}
    virtual void FloodFill(Simulation&, const Brush&, ui::Point) {}

    /// Scales the effect of the simulation tools, the wind and a fan's direction.
    float strength = 1;

private:
    Info info;
};
