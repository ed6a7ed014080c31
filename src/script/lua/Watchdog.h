#pragma once

struct lua_State;

namespace lua {

/// The error with which the watchdog ends a script.
constexpr const char* WatchdogError = "Error: Script not responding";

/// From here on, script code that has used three seconds of processor time since the latest frame or restart is held
/// while the user is asked whether to stop it. C++ code is never interrupted, so no binding may loop without bound.
void InstallWatchdog(lua_State* state);

void RestartWatchdog();

} // namespace lua
