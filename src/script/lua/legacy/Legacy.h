#pragma once

#include "script/lua/Call.h"

#include <algorithm>

/// `kso`, the older script table, which is kept for the scripts that were written against it.
namespace lua::legacy {

// Each adds its share to the table on top of the stack.
void AddFieldFunctions(lua_State* state);
void AddPropertyFunctions(lua_State* state);
void AddElementFunctions(lua_State* state);
void AddScreenFunctions(lua_State* state);
void AddSettingFunctions(lua_State* state);
void AddHostFunctions(lua_State* state);
void AddScriptDownload(lua_State* state);
/// `parts`, `el` and `eltransition`. The last two list the elements under the names that they have at this moment.
void AddProxies(lua_State* state);

// Arguments.cpp

/// The element that a text argument names; "dust" when it is absent.
int NamedElement(const Call& call, int argument);
/// The enabled element whose ID is the argument.
int NumberedElement(const Call& call, int argument);

/// Raises a script error for a pixel outside the field.
void RequireInField(const Call& call, int x, int y);

} // namespace lua::legacy
