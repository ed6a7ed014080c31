/*
 * Holds the parts of the binding layer that need not be inline. Script functions enter through
 * Invoke, which builds their Call and turns exceptions into Lua errors by way of Fail. The table
 * helpers work on the table on top of the stack and leave it there, so that they can be chained.
 */
#include "script/lua/Call.h"

#include <algorithm>
#include <cstdarg>
#include <exception>

namespace lua {

namespace {

/// Stores the value on top of the stack, and leaves it there. Scripts may have guarded the globals with a metatable,
/// which is bypassed.
void StoreGlobal(lua_State* state, const char* name)
{
    // With the name pushed, the value is at -2. The raw store pops the name and the copy.
    lua_pushstring(state, name);
    lua_pushvalue(state, -2);
    lua_rawset(state, LUA_GLOBALSINDEX);
}

} // namespace

ui::Colour Call::OptColour(int first) const
{
    // An absent channel gives 255, and so does 300; -5 gives 0.
    const auto channel = [&](int offset) { return std::clamp(Opt(first + offset, 255), 0, 255); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Call::Fail(const char* format, ...) const
{
    luaL_where(state, 1);
    std::va_list values;
    va_start(values, format);
    lua_pushvfstring(state, format, values);
    va_end(values);
    lua_concat(state, 2);
    // Does not return, so the argument list has to be ended before it.
    lua_error(state);
    __builtin_unreachable();
}

int Invoke(lua_State* state, ScriptFunction function)
{
    Call call(state);
    try {
        return function(call);
    } catch (const std::exception& failure) {
        // Passed as an argument, because a percent sign in the message would otherwise be read as
        // a format.
        call.Fail("%s", failure.what());
    }
}

void PushGlobalTable(lua_State* state, const char* name, const char* alias, std::span<const NamedFunction> functions)
{
    lua_newtable(state);
    SetFunctions(state, functions);
    StoreGlobal(state, name);
    if (alias)
        StoreGlobal(state, alias);

    // This registry table is package.loaded, where `require` looks first.
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushvalue(state, -2);
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

void SetFunctions(lua_State* state, std::span<const NamedFunction> functions)
{
    for (const auto& [name, function] : functions) {
        lua_pushcfunction(state, function);
        lua_setfield(state, -2, name);
    }
}

void SetConstants(lua_State* state, std::span<const NamedConstant> constants)
{
    for (const auto& [name, value] : constants)
        SetField(state, name, value);
}

} // namespace lua
