/*
 * Ties C++ objects to Lua userdata, and decides when they may call scripts and when they die.
 * Adopt stores an object and wraps its address, Find unwraps it, and Finalise deletes it once
 * closing has begun. Events go through BeginCall, the pushing of arguments, and FinishCall.
 */
#include "script/lua/ui/ScriptObject.h"

#include "script/lua/LuaScriptInterface.h"
#include "script/lua/Watchdog.h"

namespace lua {

lua_State* ScriptObject::BeginCall(const Reference& function, int arguments) const
{
    // `host` must be tested before the stack check, which uses it. The extra slot is for the
    // function itself.
    if (!function || !host || WatchdogIsAsking() || !lua_checkstack(host->State(), arguments + 1))
        return nullptr;
    function.Push(host->State());
    return host->State();
}

void ScriptObject::FinishCall(int arguments) const
{
    host->CallProtected(arguments, 0);
}

ScriptObjects::~ScriptObjects()
{
    BeginClosing();
}

void ScriptObjects::BeginClosing()
{
    // A window that goes gives the focus to the one below it, whose script must not hear of it.
    closing = true;
    for (const auto& object : objects)
        if (object)
            object->host = nullptr;
}

void ScriptObjects::Adopt(lua_State* state, std::unique_ptr<ScriptObject> object, const char* className)
{
    object->place = objects.size();
    // Growth of the vector moves only the owning pointers, so the address kept in the userdata
    // stays good.
    ScriptObject& adopted = *objects.emplace_back(std::move(object));
    adopted.host = &LuaScriptInterface::Of(state);
    *static_cast<ScriptObject**>(lua_newuserdata(state, sizeof(ScriptObject*))) = &adopted;
    luaL_getmetatable(state, className);
    lua_setmetatable(state, -2);
    adopted.self.Set(state, -1);
}

ScriptObject* ScriptObjects::Find(lua_State* state, int index, const char* className)
{
    // lua_getmetatable pushes nothing when it fails, so this exit leaves the stack balanced.
    if (lua_type(state, index) != LUA_TUSERDATA || !lua_getmetatable(state, index))
        return nullptr;
    luaL_getmetatable(state, className);
    const bool matches = lua_rawequal(state, -1, -2);
    lua_pop(state, 2);
    return matches ? *static_cast<ScriptObject**>(lua_touserdata(state, index)) : nullptr;
}

void ScriptObjects::Finalise(lua_State* state, int index, const char* className)
{
    if (!closing)
        return;
    // Once the userdata is cleared, Find gives null and a repeated call does nothing. The slot is
    // emptied, not erased, because other objects' `place` must stay correct.
    if (ScriptObject* object = Find(state, index, className)) {
        *static_cast<ScriptObject**>(lua_touserdata(state, index)) = nullptr;
        objects[object->place].reset();
    }
}

} // namespace lua
