// Makes a test of every `function test.<name>()` in lua/*_test.lua. Each runs in a game of its own, with the checks of
// lua/checks.lua and the table `game` below.

#include "script/ScriptTest.h"
#include "script/lua/Call.h"

#include <filesystem>
#include <fstream>

namespace {

// The functions below are plain functions without access to the test, so they find its game here.
// TestBody sets this before any script runs; it does not own the game.
GameFixture* runningGame = nullptr;

int Frame(lua::Call& call)
{
    runningGame->Frame(call.Opt(1, 1));
    return 0;
}

/// As 0xRRGGBB.
int ScreenPixel(lua::Call& call)
{
    return call.Return(call.host.Screen().At(call.Required(1), call.Required(2)) & 0xFFFFFF);
}

int WallAt(lua::Call& call)
{
    return call.Return(call.Sim().WallAt(call.Required(1), call.Required(2)));
}

int NewestLogLine(lua::Call& call)
{
    const auto& log = call.host.Model().GetLog();
    // The newest line is at the front. An empty log gives no value at all.
    return log.empty() ? 0 : call.Return(log.front());
}

int CloseWindows(lua::Call& call)
{
    // Stops at the window that the host draws into, or when no window is left.
    while (runningGame->Top() && runningGame->Top() != call.host.TargetWindow())
        runningGame->manager.PopWindow();
    return 0;
}

constexpr lua::NamedFunction GameFunctions[] = {
    {"frame", lua::Bind<Frame>},       {"pixel", lua::Bind<ScreenPixel>},         {"wall", lua::Bind<WallAt>},
    {"log", lua::Bind<NewestLogLine>}, {"closeWindows", lua::Bind<CloseWindows>},
};

// Its body is a Lua function chosen at run time, so it overrides TestBody itself instead of using
// TEST_F.
class LuaScript : public ScriptTest {
public:
    LuaScript(std::string path, std::string name) : path(std::move(path)), name(std::move(name)) {}

    void TestBody() override
    {
        runningGame = &game;
        game.Key(ui::key::F1); // hides the introduction, which darkens the field
        lua_State* state = host.State();
        lua::PushGlobalTable(state, "game", nullptr, GameFunctions);
        // The three steps build on each other, and || stops at the first that fails, with its
        // error text on top of the stack for PopErrorText.
        const bool failed = luaL_dofile(state, LUA_TESTS "/checks.lua") || luaL_dofile(state, path.c_str()) ||
                            luaL_dostring(state, ("test." + name + "()").c_str());
        EXPECT_FALSE(failed) << lua::PopErrorText(state);
        lua_settop(state, 0);
    }

private:
    std::string path, name;
};

bool RegisterScripts()
{
    constexpr std::string_view Opening = "function test.";
    for (const auto& entry : std::filesystem::directory_iterator(LUA_TESTS)) {
        const std::filesystem::path path = entry.path();
        std::ifstream file(path);
        int number = 1;
        for (std::string line; std::getline(file, line); number++) {
            if (!line.starts_with(Opening))
                continue;
            // The name is what stands between the opening and the bracket: "function test.walls()"
            // gives "walls". Only lines that begin with the opening count, so an indented one is
            // passed over.
            const std::string name = line.substr(Opening.size(), line.find('(') - Opening.size());
            // The path and line number let a failure be traced to the Lua function. The lambda
            // copies `path` and `name`, as it is called long after this loop has ended.
            testing::RegisterTest(path.stem().c_str(), name.c_str(), nullptr, nullptr, path.c_str(), number,
                                  [=]() -> LuaScript* { return new LuaScript(path, name); });
        }
    }
    return true;
}

// Initialised before main, because GoogleTest has to know all its tests before it starts to run
// them.
[[maybe_unused]] const bool registered = RegisterScripts();

} // namespace
