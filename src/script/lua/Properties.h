#pragma once

#include "script/lua/Call.h"
#include "simulation/Element.h"

namespace lua {

/// Pushes a field, signed or unsigned as its kind says.
void PushProperty(lua_State* state, Particle& part, const PropertyDescriptor& property);
void PushProperty(lua_State* state, Element& element, const PropertyDescriptor& property);

/// Stores the value at a stack index, read raw: what is no number counts as 0, what has no text as empty. A particle's
/// type that is no element ID, or a transition that is none of -1 to 256, raises a script error instead.
void StoreProperty(Call& call, int index, Particle& part, const PropertyDescriptor& property);
void StoreProperty(Call& call, int index, Element& element, const PropertyDescriptor& property);

} // namespace lua
