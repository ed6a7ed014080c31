#include "script/lua/Hooks.h"

#include "script/lua/LuaScriptInterface.h"
#include "script/lua/Watchdog.h"

namespace lua {

namespace {

/// Returns the stack index of the list, which is made if need be.
int PushHookList(lua_State* state, HookList list)
{
    static constexpr const char* Names[] = {"stepfunctions", "keyfunctions", "mousefunctions"};
    const char* name = Names[int(list)];
    lua_getfield(state, LUA_REGISTRYINDEX, name);
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfield(state, LUA_REGISTRYINDEX, name);
    }
    return lua_gettop(state);
}

int Length(lua_State* state, int table)
{
    return int(lua_objlen(state, table));
}

/// The first key under which the table holds the value at `index`, or 0.
int FindEntry(lua_State* state, int table, int index)
{
    for (int key = 1, length = Length(state, table); key <= length; key++) {
        lua_rawgeti(state, table, key);
        const bool found = lua_rawequal(state, index, -1);
        lua_pop(state, 1);
        if (found)
            return key;
    }
    return 0;
}

/// Removes the first entry of the value at `index` and closes the gap. False when there is none.
bool RemoveEntry(lua_State* state, int table, int index)
{
    const int found = FindEntry(state, table, index);
    if (!found)
        return false;
    for (int key = found, length = Length(state, table); key <= length; key++) {
        lua_rawgeti(state, table, key + 1);
        lua_rawseti(state, table, key);
    }
    return true;
}

int PushCopy(lua_State* state, int table, int length)
{
    lua_createtable(state, length, 0);
    for (int key = 1; key <= length; key++) {
        lua_rawgeti(state, table, key);
        lua_rawseti(state, -2, key);
    }
    return lua_gettop(state);
}

/// Logs the error on top of the stack. A function that the user has had to stop loses its place in the list.
void ReportFailure(LuaScriptInterface& host, int table, int function)
{
    const std::string error = PopErrorText(host.State());
    if (error == WatchdogError)
        RemoveEntry(host.State(), table, function);
    host.Log(error);
}

} // namespace

void AddHook(lua_State* state, HookList list, int index)
{
    const int table = PushHookList(state, list);
    lua_pushvalue(state, index);
    lua_rawseti(state, table, Length(state, table) + 1);
    lua_pop(state, 1);
}

void RemoveHook(lua_State* state, HookList list, int index)
{
    const int table = PushHookList(state, list);
    while (RemoveEntry(state, table, index)) {
    }
    lua_pop(state, 1);
}

bool RunHooks(LuaScriptInterface& host, HookList list, const std::function<int(lua_State*)>& pushArguments)
{
    bool goOn = true;
    host.Protect([&](lua_State* state) {
        const int table = PushHookList(state, list);
        const int length = Length(state, table);
        const int due = PushCopy(state, table, length);
        const int function = due + 1;

        for (int key = 1; key <= length && goOn; key++) {
            lua_settop(state, due);
            lua_rawgeti(state, due, key);
            if (!FindEntry(state, table, function))
                continue;
            lua_pushvalue(state, function);
            if (lua_pcall(state, pushArguments(state), 1, 0) != 0)
                ReportFailure(host, table, function);
            else if (list != HookList::Step && !lua_isnil(state, -1))
                goOn = lua_toboolean(state, -1);
        }
    });
    return goOn;
}

} // namespace lua
