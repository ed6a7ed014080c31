#pragma once

#include "gui/game/ScriptHost.h"

/// The Lua host and the console, for the game controller.
ScriptFactory MakeScriptFactory();
