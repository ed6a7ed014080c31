#pragma once

#include "gui/toolkit/Input.h"
#include "gui/toolkit/Point.h"
#include "simulation/Property.h"

#include <string>

class GameController;
class GameModel;
class Simulation;
class Tool;

/// The base of the console's languages. The game screen offers its interface every event, change of tool and frame
/// before it acts itself. The base lets everything pass and runs no command.
class CommandInterface {
public:
    /// The status of a line that ran, and of one that did not run at all. An interpreter may have further codes.
    static constexpr int CommandRan = 0;
    static constexpr int CommandFailed = -1;

    /// Both are borrowed.
    CommandInterface(GameController* controller, GameModel* model) : controller(controller), model(model) {}
    virtual ~CommandInterface() = default;
    CommandInterface(const CommandInterface&) = delete;
    CommandInterface& operator=(const CommandInterface&) = delete;

    /// Called after every frame is drawn.
    virtual void OnTick() {}

    virtual void OnBrushChanged(int /*brushIndex*/, ui::Point /*radius*/) {}
    /// `slot` is a ToolSlot; the tool is null for an empty one.
    virtual void OnActiveToolChanged(int /*slot*/, const Tool*) {}

    // False makes the game screen drop the event. Points are in screen coordinates.
    virtual bool OnMouseMove(ui::Point /*at*/, ui::Point /*moved*/) { return true; }
    virtual bool OnMouseDown(ui::Point /*at*/, ui::MouseButton) { return true; }
    virtual bool OnMouseUp(ui::Point /*at*/, ui::MouseButton) { return true; }
    virtual bool OnMouseWheel(ui::Point /*at*/, int /*step*/) { return true; }
    virtual bool OnKeyPress(const ui::KeyEvent&) { return true; }
    virtual bool OnKeyRelease(const ui::KeyEvent&) { return true; }

    /// Runs a line of the console and returns its status. Whatever that is, GetLastError has the text to show.
    virtual int Command(const std::string& line);
    /// The line as the console shows it.
    virtual std::string FormatCommand(const std::string& line) { return line; }
    const std::string& GetLastError() const { return lastError; }

    /// Shows a line over the field.
    void Log(const std::string& message);

    /// The particle field that commands know by exactly this name, of the kind Int or Float; null when there is none.
    static const PropertyDescriptor* FindParticleProperty(std::string_view name);

    /// The enabled element of that name, whatever the case, or -1. "NONE", "C4" and "C5" are always known.
    static int FindParticleType(const Simulation& sim, const std::string& name);
    /// The same in the game's simulation.
    int GetParticleType(const std::string& name) const;

protected:
    /// The output or the error of the last command.
    std::string lastError;
    GameController* const controller;
    GameModel* const model;
};
