/*
 * Passes the game's events to the hooked script functions, and keeps what scripts may read about
 * the mouse, brush and tools. The handlers store that state as events arrive, and OnTick copies it
 * into the legacy table once per tick. For keys, presses and the wheel, the answer tells whether
 * the event may go on, and a hook can make it false.
 */
#include "gui/game/tools/Tool.h"
#include "gui/toolkit/WindowManager.h"
#include "script/lua/Hooks.h"
#include "script/lua/LuaScriptInterface.h"
#include "script/lua/Watchdog.h"
#include "simulation/Simulation.h"

namespace {

/// Scripts number the buttons as bits: 1 left, 2 middle, 4 right.
int ScriptButton(ui::MouseButton button)
{
    // Only the right button needs translating; the others keep their own values.
    return button == ui::MouseButton::Right ? 4 : int(button);
}

/// SDL's bits for the left-hand keys.
int LeftHandModifiers(const ui::KeyEvent& event)
{
    // Shift and Ctrl together give 0x41.
    return (event.shift ? 0x1 : 0) | (event.ctrl ? 0x40 : 0) | (event.alt ? 0x100 : 0);
}

} // namespace

void LuaScriptInterface::OnTick()
{
    Protect([this](lua_State* state) {
        simulationTable.Push(state);
        if (lua_istable(state, -1))
            lua::SetField(state, "NUM_PARTS", sim.particleCount);
    });
    // One restart covers both the hold functions and the step functions below.
    lua::RestartWatchdog();
    if (heldButton)
        RunMouseHooks(mouse, heldButton, MouseAction::Hold);
    // Published just before the step functions, so that they read the state as the hold functions
    // have left it.
    Protect([this](lua_State* state) { PublishFrameState(state); });
    lua::RunHooks(*this, lua::HookList::Step, [](lua_State*) { return 0; });
}

void LuaScriptInterface::PublishFrameState(lua_State* state)
{
    legacyTable.Push(state);
    if (lua_istable(state, -1)) {
        lua::SetField(state, "mousex", mouse.x);
        lua::SetField(state, "mousey", mouse.y);
        lua::SetField(state, "selectedl", selectedTools[LeftTool]);
        lua::SetField(state, "selectedr", selectedTools[RightTool]);
        lua::SetField(state, "selecteda", selectedTools[AlternateTool]);
        lua::SetField(state, "brushx", brushRadius.x);
        lua::SetField(state, "brushy", brushRadius.y);
    }
}

void LuaScriptInterface::OnBrushChanged(int, ui::Point radius)
{
    brushRadius = radius;
}

void LuaScriptInterface::OnActiveToolChanged(int slot, const Tool* tool)
{
    // As unsigned, a slot of -1 becomes a huge number, so one comparison rejects both ends. Having
    // no tool is stored as an empty name.
    if (unsigned(slot) < selectedTools.size())
        selectedTools[slot] = tool ? tool->GetIdentifier() : "";
}

bool LuaScriptInterface::OnMouseMove(ui::Point at, ui::Point)
{
    mouse = at;
    return true;
}

bool LuaScriptInterface::OnMouseDown(ui::Point at, ui::MouseButton button)
{
    // Only the latest button is remembered. OnTick repeats it as a Hold until a release sets it to
    // 0.
    heldButton = ScriptButton(button);
    return RunMouseHooks(at, heldButton, MouseAction::Press);
}

bool LuaScriptInterface::OnMouseUp(ui::Point at, ui::MouseButton button)
{
    heldButton = 0;
    return RunMouseHooks(at, ScriptButton(button), MouseAction::Release);
}

bool LuaScriptInterface::OnMouseWheel(ui::Point at, int step)
{
    // The button is 0 when the wheel turns with none held.
    return RunMouseHooks(at, heldButton, MouseAction::Wheel, step);
}

bool LuaScriptInterface::OnKeyPress(const ui::KeyEvent& event)
{
    return RunKeyHooks(event.key, ui::WindowManager::Instance().GetHost().GetKeyModifiers(), KeyAction::Press);
}

bool LuaScriptInterface::OnKeyRelease(const ui::KeyEvent& event)
{
    return RunKeyHooks(event.key, LeftHandModifiers(event), KeyAction::Release);
}

bool LuaScriptInterface::RunKeyHooks(int key, int modifiers, KeyAction action)
{
    const bool goOn = lua::RunHooks(*this, lua::HookList::Key, [&](lua_State* state) {
        // The text is a single char, so a larger key code loses its high bits: 273 arrives as
        // character 17. The full number follows as the second argument.
        return lua::PushAll(state, std::string(1, char(key)), key, modifiers, int(action));
    });
    // The functions have run by now even when shortcuts are disabled; that setting only affects
    // the answer.
    return goOn && shortcutsEnabled;
}

bool LuaScriptInterface::RunMouseHooks(ui::Point at, int button, MouseAction action, int step)
{
    return lua::RunHooks(*this, lua::HookList::Mouse,
                         [&](lua_State* state) { return lua::PushAll(state, at.x, at.y, button, int(action), step); });
}
