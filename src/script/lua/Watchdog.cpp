#include "script/lua/Watchdog.h"

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/toolkit/WindowManager.h"
#include "script/lua/Call.h"

#include <ctime>
#include <utility>

namespace lua {

namespace {

constexpr int InstructionsPerCheck = 200;
constexpr std::clock_t Patience = 3 * CLOCKS_PER_SEC;

bool asking = false;

/// True once in every tick of the kernel, a few milliseconds. Unlike the processor clock, it takes no system call.
bool TimeHasPassed()
{
    static long lastSeen = 0;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::exchange(lastSeen, now.tv_nsec) != now.tv_nsec;
}

void RaiseStop(lua_State* state, lua_Debug*)
{
    Call(state).Fail("%s", WatchdogError);
}

int CheckPatience(Call& call)
{
    if (!UserStopsScript())
        return 0;
    // A script that caught the error and ran on would keep the program from quitting, so every instruction fails.
    if (!ui::WindowManager::Instance().IsRunning())
        for (lua_State* thread : {call.state, call.host.State()})
            lua_sethook(thread, RaiseStop, LUA_MASKCOUNT, 1);
    call.Fail("%s", WatchdogError);
}

void OnInstructionCount(lua_State* state, lua_Debug*)
{
    Invoke(state, CheckPatience);
}

} // namespace

void InstallWatchdog(lua_State* state)
{
    RestartWatchdog();
    lua_sethook(state, OnInstructionCount, LUA_MASKCOUNT, InstructionsPerCheck);
}

void RestartWatchdog()
{
    ui::WindowManager::Instance().tickClock = std::clock();
}

bool UserStopsScript()
{
    ui::WindowManager& windows = ui::WindowManager::Instance();
    if (!TimeHasPassed() || std::clock() - windows.tickClock <= Patience) [[likely]]
        return false;

    asking = true;
    const bool stop = ConfirmPrompt::Blocking(
        "Script not responding",
        "The Lua script may have stopped responding. There might be an infinite loop. Press \"Stop\" to stop it",
        "Stop");
    asking = false;
    if (!windows.IsRunning())
        return true;
    RestartWatchdog();
    return stop;
}

bool WatchdogIsAsking()
{
    return asking;
}

} // namespace lua
