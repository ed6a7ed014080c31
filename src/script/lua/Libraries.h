#pragma once

struct lua_State;

namespace lua {

/// Opens the standard libraries, "bit" and "socket".
void OpenLibraries(lua_State* state);

} // namespace lua
