#pragma once

#include "gui/game/ScriptHost.h"
#include "script/lua/ElementScripts.h"
#include "script/lua/Values.h"
#include "script/lua/legacy/LegacyState.h"
#include "script/lua/ui/ScriptObject.h"

#include <array>
#include <functional>
#include <memory>

class Graphics;
class Renderer;
class Simulation;

/// The game screen's script host: one Lua state with all script tables. It runs the console's lines and "autorun.lua",
/// and hands every frame and input event to the functions that scripts have registered. Main thread only.
class LuaScriptInterface final : public ScriptHost {
public:
    LuaScriptInterface(GameController& controller, GameModel& model);
    /// Closes the state, whose finalisers delete the windows and controls that scripts have made.
    ~LuaScriptInterface() override;

    /// The host of a state, or of one of its coroutines.
    static LuaScriptInterface& Of(lua_State* state)
    {
        void* host;
        lua_getallocf(state, &host);
        return *static_cast<LuaScriptInterface*>(host);
    }

    // LuaScriptInterface.cpp

    void SetWindow(ui::Window& target) override { window = &target; }
    void Init() override;
    /// A line that begins with "!" goes to the command language. Other lines are Lua: an expression shows its values,
    /// and an unfinished entry shows "..." and is continued by the next line.
    int Command(const std::string& line) override;
    std::string FormatCommand(const std::string& line) override;

    /// Adds to the result of the console line that is running; at any other time, to the log.
    void Print(const std::string& text);

    /// `Stopped` is a failure by the watchdog's error.
    enum class Outcome { Returned, Failed, Stopped };

    /// Calls the function that lies below its arguments on the stack of State(). A failure is logged, and leaves no
    /// results.
    Outcome CallProtected(int arguments, int results);

    /// Runs `work` on a stack of its own, and logs a script error that ends it. The host needs this even to make a
    /// string or a table: that may start the collector, and with it a script's failing finaliser.
    void Protect(std::function<void(lua_State*)> work);

    // HostEvents.cpp

    void OnTick() override;
    void OnBrushChanged(int brushIndex, ui::Point radius) override;
    void OnActiveToolChanged(int slot, const Tool* tool) override;
    bool OnMouseMove(ui::Point at, ui::Point moved) override;
    bool OnMouseDown(ui::Point at, ui::MouseButton button) override;
    bool OnMouseUp(ui::Point at, ui::MouseButton button) override;
    bool OnMouseWheel(ui::Point at, int step) override;
    bool OnKeyPress(const ui::KeyEvent& event) override;
    bool OnKeyRelease(const ui::KeyEvent& event) override;

    // What the script tables work on

    /// The main thread of the state, which lives as long as the host.
    lua_State* State() const { return luaState.get(); }
    GameController& Controller() const { return *controller; }
    GameModel& Model() const { return *model; }
    Simulation& Sim() const { return sim; }
    Renderer& Ren() const { return ren; }
    Graphics& Screen() const { return screen; }
    /// The game's view, to which scripts add their components. Null until the game screen has set it.
    ui::Window* TargetWindow() const { return window; }

private:
    enum class KeyAction { Press = 1, Release };
    enum class MouseAction { Wheel, Press, Release, Hold };

    // LuaScriptInterface.cpp
    void OpenTables();
    void OpenLegacyTable();
    int RunConsoleLine(const std::string& line);
    bool CompileConsoleText();

    // HostEvents.cpp
    bool RunKeyHooks(int key, int modifiers, KeyAction action);
    bool RunMouseHooks(ui::Point at, int button, MouseAction action, int step = 0);
    void PublishFrameState(lua_State* state);

    Simulation& sim;
    Renderer& ren;
    Graphics& screen;
    ui::Window* window = nullptr;
    std::unique_ptr<CommandInterface> commandLanguage;

    ui::Point mouse, brushRadius;
    int heldButton = 0; ///< as scripts number them; 0 for none
    /// The identifiers of the left, the right and the alternate tool.
    std::array<std::string, 3> selectedTools;

    bool runningConsoleLine = false;
    std::string pendingConsoleText;

    /// The tables that the host writes into at every frame, whatever scripts have made of the globals.
    lua::Reference simulationTable, legacyTable;

public:
    // What the script tables keep

    /// While this is off, no key reaches the game screen.
    bool shortcutsEnabled = true;
    lua::ElementScripts elementScripts{*this};
    /// The latest `elements` table, which lists the elements by identifier.
    lua::Reference elementsTable;
    lua::legacy::LegacyState legacyState;
    lua::ScriptObjects scriptObjects;

private:
    /// Last, so that it closes first: the finalisers of script objects may use all of the above.
    std::unique_ptr<lua_State, decltype(&lua_close)> luaState;
};
