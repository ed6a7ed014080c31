#pragma once

struct lua_State;

namespace lua {

// Each makes a global table with its short alias, and leaves it on the stack.
void OpenSimulationTable(lua_State* state);
void OpenRendererTable(lua_State* state);
void OpenElementsTable(lua_State* state);
void OpenVirtualMachineTable(lua_State* state);
void OpenGraphicsTable(lua_State* state);
void OpenFileSystemTable(lua_State* state);

// Parts of the `simulation` table, added to the table on top of the stack.
void AddParticleFunctions(lua_State* state);
void AddGridFunctions(lua_State* state);
void AddDrawingFunctions(lua_State* state);

} // namespace lua
