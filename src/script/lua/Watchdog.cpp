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

/// True once in every tick of the kernel, a few milliseconds. Unlike the processor clock, it takes no system call.
bool TimeHasPassed()
{
    static long lastSeen = 0;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::exchange(lastSeen, now.tv_nsec) != now.tv_nsec;
}

int CheckPatience(Call& call)
{
    ui::WindowManager& windows = ui::WindowManager::Instance();
    if (std::clock() - windows.tickClock <= Patience)
        return 0;
    const bool stop = ConfirmPrompt::Blocking(
        "Script not responding",
        "The Lua script may have stopped responding. There might be an infinite loop. Press \"Stop\" to stop it",
        "Stop");
    // A script that ran on would keep the program from quitting.
    if (stop || !windows.IsRunning())
        call.Fail("%s", WatchdogError);
    RestartWatchdog();
    return 0;
}

void OnInstructionCount(lua_State* state, lua_Debug*)
{
    if (TimeHasPassed())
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

} // namespace lua
