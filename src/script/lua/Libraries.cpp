#include "script/lua/Libraries.h"

#include "common/Bytes.h"
#include "embedded/SocketModule.h"

#include <lua.hpp>

extern "C" {
#include <lua-bitop.h>

// LuaSocket's own header needs another that the system's package leaves out.
int luaopen_socket_core(lua_State* state);
}

namespace lua {

namespace {

/// Moves the value on top of the stack into package.loaded.
void PopIntoPackages(lua_State* state, const char* name)
{
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_insert(state, -2);
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

/// The library's half in Lua builds on its half in C, and neither registers itself.
void OpenSocket(lua_State* state)
{
    lua_pushcfunction(state, luaopen_socket_core);
    lua_call(state, 0, 1);
    PopIntoPackages(state, "socket.core");

    const std::string_view source = AsText(embedded::SocketModule);
    if (luaL_loadbuffer(state, source.data(), source.size(), "@builtin socket.lua") != 0)
        lua_error(state);
    lua_call(state, 0, 1);
    lua_pushvalue(state, -1);
    lua_setglobal(state, "socket");
    PopIntoPackages(state, "socket");
}

} // namespace

void OpenLibraries(lua_State* state)
{
    luaL_openlibs(state);
    lua_pushcfunction(state, luaopen_bit);
    lua_call(state, 0, 0);
    OpenSocket(state);
}

} // namespace lua
