#pragma once

#include "script/lua/Values.h"

#include <functional>

class LuaScriptInterface;

namespace lua {

/// The lists of script functions that hear of every frame, key and mouse event. They are tables in the registry.
enum class HookList { Step, Key, Mouse };

/// Appends the function at a positive stack index. One that is listed twice runs twice.
void AddHook(lua_State* state, HookList list, int index);
/// Removes every entry of the function at a positive stack index.
void RemoveHook(lua_State* state, HookList list, int index);

/// Calls the listed functions in order, each with what `pushArguments` pushes and counts. A key or mouse function that
/// returns false ends the run, and makes the answer false. Failures are logged.
///
/// The functions may change the list: one that is added waits for the next run, one that is removed is not called.
bool RunHooks(LuaScriptInterface& host, HookList list, const std::function<int(lua_State*)>& pushArguments);

} // namespace lua
