#pragma once

#include "script/lua/Call.h"

namespace ui {
class Component;
}

namespace lua {

/// Registers Button, Label, Textbox, Checkbox, Slider and ProgressBar.
void RegisterControls(lua_State* state);

/// The widget of an object of any of these classes. Another value raises the engine's type error.
ui::Component& ComponentArgument(const Call& call, int argument);

} // namespace lua
