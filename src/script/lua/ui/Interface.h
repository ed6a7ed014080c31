#pragma once

struct lua_State;

namespace lua {

/// Opens the table `interface`, and the classes from which scripts make windows and controls.
void OpenInterface(lua_State* state);

} // namespace lua
