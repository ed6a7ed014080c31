/*
 * Turns script values into text for printing and for error messages, and keeps values alive
 * through registry references.
 */
#include "script/lua/Values.h"

#include "common/Text.h"

namespace lua {

std::string ScriptValueToText(lua_State* state, int index)
{
    switch (lua_type(state, index)) {
    case LUA_TNIL: return "nil";
    case LUA_TBOOLEAN: return lua_toboolean(state, index) ? "true" : "false";
    case LUA_TNUMBER: return Format(LUA_NUMBER_FMT, lua_tonumber(state, index));
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(state, index, &length);
        // The length goes along because a Lua string may contain zero bytes.
        return {text, length};
    }
    default: return Format("%s: %p", luaL_typename(state, index), lua_topointer(state, index));
    }
}

std::string JoinValues(lua_State* state, int first)
{
    std::string text;
    for (int index = first; index <= lua_gettop(state); index++) {
        if (index > first)
            text += ", ";
        text += ScriptValueToText(state, index);
    }
    return text;
}

std::string PopErrorText(lua_State* state)
{
    std::string text = ScriptValueToText(state, -1);
    lua_pop(state, 1);
    return text;
}

void Reference::Set(lua_State* state, int index)
{
    // The copy is made before the old value is released, and luaL_ref takes it off the stack
    // again. For nil the key becomes LUA_REFNIL, so the reference then tests as false.
    lua_pushvalue(state, index);
    Clear(state);
    key = luaL_ref(state, LUA_REGISTRYINDEX);
}

void Reference::Clear(lua_State* state)
{
    // A negative key is ignored here, so clearing twice does no harm as long as the key is reset
    // below.
    luaL_unref(state, LUA_REGISTRYINDEX, key);
    key = LUA_NOREF;
}

} // namespace lua
