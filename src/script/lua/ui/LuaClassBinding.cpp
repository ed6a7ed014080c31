/*
 * Builds a script class from Lua tables, and holds the argument handling that methods share. One
 * table is both the global that scripts construct from and, through `__index`, the place where
 * objects find their methods. A separate metatable in the registry identifies the objects and
 * carries their finaliser.
 */
#include "script/lua/ui/LuaClassBinding.h"

namespace lua {

void RegisterClass(lua_State* state, const char* name, const ClassFunctions& functions,
                   std::span<const NamedFunction> methods)
{
    lua_newtable(state);
    const int classTable = lua_gettop(state);
    luaL_newmetatable(state, name);
    lua_pushvalue(state, classTable);
    lua_setglobal(state, name);

    // Scripts see the class table as the metatable of its objects, and may add methods to it.
    for (const char* key : {"__metatable", "__index"}) {
        lua_pushvalue(state, classTable);
        lua_setfield(state, -2, key);
    }
    SetFunctions(state,
                 std::array{NamedFunction{"__tostring", functions.toText}, NamedFunction{"__gc", functions.finalise}});

    // `Button(...)` needs `__call` in a metatable of the class table itself, while
    // `Button:new(...)` finds a plain field. Both pass the class as first argument, which
    // WithoutFirstArgument then drops.
    lua_newtable(state);
    SetFunctions(state, std::array{NamedFunction{"__call", functions.construct}});
    lua_pushvalue(state, classTable);
    SetFunctions(state, std::array{NamedFunction{"new", functions.construct}});
    lua_pop(state, 1);
    lua_setmetatable(state, classTable);

    lua_pushvalue(state, classTable);
    SetFunctions(state, methods);
    lua_pop(state, 3);
}

Call WithoutFirstArgument(const Call& call)
{
    if (call.count > 0)
        lua_remove(call.state, 1);
    return Call(call.state);
}

int AccessPoint(const Call& call, ui::Point& point)
{
    if (call.count == 0)
        return call.Return(point.x, point.y);
    // Both numbers are read before the assignment, so an error in the second leaves the old point
    // whole.
    point = {call.NumberOnly(1), call.NumberOnly(2)};
    return 0;
}

int SetCallback(const Call& call, Reference& callback)
{
    if (call.TypeOf(1) == LUA_TNIL) {
        callback.Clear(call.state);
    } else {
        luaL_checktype(call.state, 1, LUA_TFUNCTION);
        callback.Set(call.state, 1);
    }
    return 0;
}

} // namespace lua
