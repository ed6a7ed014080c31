/*
 * Owns the Lua state and is the way into it. The constructor creates the state, ties it to this
 * host, opens the libraries and tables, and then installs the watchdog. A console line enters
 * through Command, which sends marked lines to the command language and runs the others as Lua;
 * either way the text to show ends up in `lastError`. Other work goes through CallProtected, for a
 * function already on the stack, or Protect, for C++ code that uses the Lua API, and both log what
 * goes wrong.
 */
#include "script/lua/LuaScriptInterface.h"

#include "client/LocalFiles.h"
#include "common/Settings.h"
#include "gui/game/GameModel.h"
#include "gui/toolkit/WindowManager.h"
#include "script/commands/KSOScriptInterface.h"
#include "script/lua/Call.h"
#include "script/lua/Libraries.h"
#include "script/lua/Watchdog.h"
#include "script/lua/legacy/Legacy.h"
#include "script/lua/tables/Tables.h"
#include "script/lua/ui/Interface.h"

#include <utility>

namespace {

constexpr char CommandLanguageMark = '!';

/// Pushes the chunk's function, or else the compiler's message.
bool Compile(lua_State* state, const std::string& source, const char* chunkName)
{
    return luaL_loadbuffer(state, source.data(), source.size(), chunkName) == 0;
}

// The only argument is the address of the std::function in Protect, which outlives the call
// because Protect waits for it.
int RunWork(lua::Call& call)
{
    (*static_cast<std::function<void(lua_State*)>*>(lua_touserdata(call.state, 1)))(call.state);
    return 0;
}

} // namespace

LuaScriptInterface::LuaScriptInterface(GameController& controller, GameModel& model)
    : ScriptHost(&controller, &model), sim(model.GetSimulation()), ren(model.GetRenderer()),
      screen(ui::WindowManager::Instance().GetGraphics()),
      commandLanguage(std::make_unique<KSOScriptInterface>(&controller, &model)), luaState(luaL_newstate(), lua_close)
{
    // luaL_newstate gives null when memory runs out, and each call below needs a state.
    if (!luaState)
        throw std::bad_alloc();
    // The standard allocator has no use for its user value, which is quick to read and out of any script's reach.
    lua_setallocf(State(), lua_getallocf(State(), nullptr), this);
    lua_pushlightuserdata(State(), this);
    lua_setfield(State(), LUA_REGISTRYINDEX, "Luacon_ci");

    lua::OpenLibraries(State());
    OpenTables();
    // Drops the tables that the steps of OpenTables have left behind.
    lua_settop(State(), 0);
    lua::InstallWatchdog(State());
}

LuaScriptInterface::~LuaScriptInterface()
{
    // Closing the state runs the finalisers of objects that scripts still hold, so these must be
    // told first. Doing it here, and not in the member destructors, means that all members still
    // exist meanwhile.
    scriptObjects.BeginClosing();
    luaState.reset();
}

/// Each step may leave its table on the stack.
void LuaScriptInterface::OpenTables()
{
    lua::OpenSimulationTable(State());
    // Relies on the step above leaving its table on top.
    simulationTable.Set(State(), -1);
    lua::OpenInterface(State());
    lua::OpenRendererTable(State());
    lua::OpenElementsTable(State());
    lua::OpenVirtualMachineTable(State());
    lua::OpenGraphicsTable(State());
    lua::OpenFileSystemTable(State());
    OpenLegacyTable();
}

void LuaScriptInterface::OpenLegacyTable()
{
    lua_State* state = State();
    // The table stays on top for the rest of this function, since everything below adds to it.
    lua::PushGlobalTable(state, "kso", nullptr, {});
    legacyTable.Set(state, -1);
    lua::legacy::AddFieldFunctions(state);
    lua::legacy::AddPropertyFunctions(state);
    lua::legacy::AddScreenFunctions(state);
    lua::legacy::AddSettingFunctions(state);
    lua::legacy::AddHostFunctions(state);
    lua::legacy::AddScriptDownload(state);
    lua::legacy::AddElementFunctions(state);
    lua::legacy::AddProxies(state);

    // Starting values, until PublishFrameState writes the real ones at a tick.
    for (const char* name : {"mousex", "mousey"})
        lua::SetField(state, name, 0);
    for (const char* name : {"selectedl", "selectedr", "selecteda"})
        lua::SetField(state, name, "");
    lua_newtable(state);
    lua::SetField(state, "major", settings::MajorVersion);
    lua::SetField(state, "minor", settings::MinorVersion);
    lua::SetField(state, "build", settings::BuildNumber);
    // The new table is on top and `kso` is below it, at -2. The store pops the new one.
    lua_setfield(state, -2, "version");
}

void LuaScriptInterface::Init()
{
    if (!LocalFiles::FileExists("autorun.lua"))
        return;
    lua::RestartWatchdog();
    // The small chunk makes `dofile` do the reading and compiling, so a syntax error in the script
    // is also caught and logged by CallProtected.
    if (luaL_loadstring(State(), "dofile(\"autorun.lua\")") == 0)
        CallProtected(0, 0);
    else
        Log(lua::PopErrorText(State()));
}

int LuaScriptInterface::Command(const std::string& line)
{
    lastError.clear();
    if (line.starts_with(CommandLanguageMark)) {
        const int status = commandLanguage->Command(line.substr(1));
        lastError = commandLanguage->GetLastError();
        return status;
    }
    // While this is set, Print collects text for the console instead of logging it. Script errors
    // come back as a status and not as a jump, so the reset below is reached.
    runningConsoleLine = true;
    const int status = RunConsoleLine(line);
    runningConsoleLine = false;
    return status;
}

int LuaScriptInterface::RunConsoleLine(const std::string& line)
{
    // Text is pending only when the previous line was incomplete; this line then continues it.
    if (!pendingConsoleText.empty())
        pendingConsoleText += '\n';
    pendingConsoleText += line;
    lua::RestartWatchdog();

    lua_State* state = State();
    // The compiled function goes just above this height and its results take its place, so they
    // start at `height + 1`.
    const int height = lua_gettop(state);
    if (!CompileConsoleText())
        return CommandFailed;
    if (const int status = lua_pcall(state, 0, LUA_MULTRET, 0)) {
        lastError = lua::PopErrorText(state);
        return status;
    }
    const std::string results = lua::JoinValues(state, height + 1);
    lua_settop(state, height);
    if (!results.empty())
        Print(results);
    return CommandRan;
}

/// Pushes the pending text as an expression or else as statements. When it is neither, says why in `lastError`.
bool LuaScriptInterface::CompileConsoleText()
{
    lua_State* state = State();
    // Taken out at once, so that the next line starts afresh unless this text proves incomplete.
    const std::string text = std::exchange(pendingConsoleText, {});
    // For `1 + 1` this yields a value to show. `x = 1` does not compile after `return`, so it is
    // tried again as it stands.
    if (Compile(state, "return " + text, "@console"))
        return true;
    lua_pop(state, 1);
    if (Compile(state, text, "@console"))
        return true;

    lastError = lua::PopErrorText(state);
    // The compiler ran out of text, as after `for i = 1, 3 do`. The text is kept for the next line
    // to complete, and the dots ask for more.
    if (lastError.find("near '<eof>'") != std::string::npos) {
        lastError = "...";
        pendingConsoleText = text;
    }
    return false;
}

std::string LuaScriptInterface::FormatCommand(const std::string& line)
{
    // The command language does not know the mark, so it is taken off and put back in front.
    if (line.starts_with(CommandLanguageMark))
        return CommandLanguageMark + commandLanguage->FormatCommand(line.substr(1));
    return line;
}

void LuaScriptInterface::Print(const std::string& text)
{
    if (!runningConsoleLine)
        return Log(text);
    // Several prints in a line are joined: 1 and then 2 show as `1; 2`.
    if (!lastError.empty())
        lastError += "; ";
    lastError += text;
}

LuaScriptInterface::Outcome LuaScriptInterface::CallProtected(int arguments, int results)
{
    if (lua_pcall(State(), arguments, results, 0) == 0) [[likely]]
        return Outcome::Returned;
    const std::string error = lua::PopErrorText(State());
    Log(error);
    // Compares only the end, because Lua may have put a position in front of the message.
    return error.ends_with(lua::WatchdogError) ? Outcome::Stopped : Outcome::Failed;
}

void LuaScriptInterface::Protect(std::function<void(lua_State*)> work)
{
    // An error raised by an API call outside any protected call would end the program. This call
    // catches it, and also discards whatever the work leaves on the stack.
    if (lua_cpcall(State(), lua::Bind<RunWork>, &work) != 0)
        Log(lua::PopErrorText(State()));
}
