#pragma once

struct lua_State;

namespace lua {

/// The error with which the watchdog ends a script.
constexpr const char* WatchdogError = "Error: Script not responding";

/// From here on, script code is held up for UserStopsScript. C++ code is never interrupted, so no binding may loop
/// without bound.
void InstallWatchdog(lua_State* state);

void RestartWatchdog();

/// Once three seconds of processor time have gone since the latest frame or restart, asks the user whether to stop the
/// running script; quitting counts as yes. Before that, false at next to no cost.
bool UserStopsScript();

/// While the user is being asked no script may run, since nothing could stop that one.
bool WatchdogIsAsking();

} // namespace lua
