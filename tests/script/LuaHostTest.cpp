/*
 * Checks how the Lua host runs scripts: console lines, the autorun file, the tables it refreshes
 * each frame, the functions that scripts register for events, and finalisers. Errors of a console
 * line come back through GetLastError, while those of callbacks go to the log, whose order shows
 * what ran and when. The Watchdog tests hang a script on purpose and queue the answers to the
 * question that follows beforehand.
 */
#include "common/Files.h"
#include "script/ScriptTest.h"
#include "script/lua/Call.h"

namespace {

using LuaHost = ScriptTest;

TEST_F(LuaHost, ConsoleLinesShowValuesPrintsAndErrors)
{
    const struct {
        std::string line;
        int status;
        std::string shown;
    } session[] = {
        {"1+1", 0, "2"},
        {"x = 5", 0, ""},
        {"x, nil, true, 0.1, '', 'text'", 0, "5, nil, true, 0.1, , text"},
        {"print('hi') return 2^53", 0, "hi; 9.007199254741e+15"},
        {"for i = 1, 3 do", -1, "..."},
        {"print(i) end", 0, "1; 2; 3"},
        {"if x then", -1, "..."},
        {"= 1", -1, "console:2: unexpected symbol near '='"},
        {"error('boom')", LUA_ERRRUN, "console:1: boom"},
        {"error()", LUA_ERRRUN, "nil"},
        {"sim.pmap(-1, 0)", LUA_ERRRUN, "console:1: coordinates out of range (-1,0)"},
        {"kso.version.major, kso.version.minor, kso.version.build", 0, "88, 2, 272"},
    };
    for (const auto& [line, status, shown] : session) {
        EXPECT_EQ(host.Command(line), status) << line;
        EXPECT_EQ(host.GetLastError(), shown) << line;
    }
    // The metamethod itself fails here, and the plain name of the table is shown instead.
    EXPECT_TRUE(Eval("setmetatable({}, {__tostring = error})").starts_with("table: 0x"));
    EXPECT_EQ(Logged(), Lines{});
    EXPECT_EQ(lua_gettop(host.State()), 0);
}

int Throw(lua::Call&)
{
    throw std::runtime_error("out of luck");
}

TEST_F(LuaHost, AnExceptionInABindingBecomesAScriptError)
{
    lua_register(host.State(), "throw", lua::Bind<Throw>);
    EXPECT_EQ(Eval("pcall(throw)"), "false, out of luck");
}

TEST(LuaStartUp, AutorunRunsOnceAndItsFailureIsLogged)
{
    FreshClient client;
    // Written before the game is made, so that it is there when the game starts. A second run in
    // the second frame would log "oops" twice.
    ASSERT_TRUE(WriteWholeFile("autorun.lua", AsBytes("sim.partCreate(-3, 50, 50, 1)\nerror('oops')")));
    GameFixture game(MakeScriptFactory());
    game.Frame(2);
    EXPECT_EQ(game.Count(QX_DUST), 1);
    EXPECT_EQ(game.model.GetLog(), std::deque<std::string>{"autorun.lua:2: oops"});
}

TEST_F(LuaHost, FramesReachTheOriginalTablesWhateverScriptsDoToThem)
{
    // The script keeps its own references and then gives the global names to numbers. NUM_PARTS is
    // removed because __newindex is called only for keys that are absent: a plain assignment by
    // the host would now raise an error.
    Run("sim.createParts(50, 50, 20, 0, elem.DEFAULT_QX_DMND, 0)\n"
        "s, k = sim, kso; simulation, sim, kso = 1, 2, 3\n"
        "s.NUM_PARTS = nil; setmetatable(s, {__newindex = error}); setmetatable(k, {__newindex = error})");
    game.Move({30, 40});
    game.Choose("DEFAULT_QX_WATR", RightTool);
    game.Frame();
    // Radii of 20 and 0 make a row from x 30 to x 70, which is 41 particles.
    EXPECT_EQ(Eval("s.NUM_PARTS, k.mousex, k.mousey, k.selectedl, k.selectedr, k.brushx, k.brushy"),
              "41, 30, 40, DEFAULT_QX_DUST, DEFAULT_QX_WATR, 4, 4");
    EXPECT_EQ(game.model.GetBrush().GetRadius(), ui::Point(4, 4));
}

TEST_F(LuaHost, KeyHooksHearOfKeysAndCanWithholdThem)
{
    Run("kso.register_keypress(function(...) print(...) return answer end)\n"
        "kso.register_keypress(function() print('second') end)");
    // 0x1002 is 4098, the number that the hooks are given. For the key release below, shift and
    // alt together give 257.
    game.keyModifiers = 0x1002;
    game.KeyDown(' ');
    EXPECT_TRUE(game.model.GetPaused());
    // While `answer` was nil, the second hook ran and the space bar paused the game. With false
    // the second hook is skipped and the key never reaches the game, so it stays paused.
    Run("answer = false");
    game.KeyDown(' ');
    EXPECT_TRUE(game.model.GetPaused());
    game.KeyUp('a', UiDriver::Shift | UiDriver::Alt);
    EXPECT_EQ(Logged(), (Lines{" , 32, 4098, 1", "second", " , 32, 4098, 1", "a, 97, 257, 2"}));
}

TEST_F(LuaHost, MouseHooksHearOfEveryFrameOfAPress)
{
    Run("kso.register_mouseclick(function(...) print(...) return false end)");
    game.Move({30, 40});
    game.MouseDown(ui::MouseButton::Right);
    game.Frame();
    game.manager.HandleMouseWheel({30, 40}, -1);
    game.MouseUp(ui::MouseButton::Right);
    game.Frame();
    game.manager.HandleMouseWheel({30, 40}, 1);
    // The values are x, y, button, event and wheel. The event is 1 for the press, 3 for a frame
    // while the button is held, 2 for the release and 0 for the wheel. The wheel is reported with
    // the held button, 4, and with 0 once it is released.
    EXPECT_EQ(Logged(),
              (Lines{"30, 40, 4, 1, 0", "30, 40, 4, 3, 0", "30, 40, 4, 0, -1", "30, 40, 4, 2, 0", "30, 40, 0, 0, 1"}));
    // The hook returns false, so the click does not draw.
    game.Click(ui::Point{100, 100});
    EXPECT_EQ(game.Count(QX_DUST), 0);
}

TEST_F(LuaHost, HooksMayFailAndChangeTheirListWhileItRuns)
{
    Run("function once() print('once') kso.unregister_step(once) kso.unregister_step(never) kso.register_step(late) "
        "end\n"
        "function faulty() error('faulty', 0) end\n"
        "function never() print('never') end\n"
        "function late() print('late') return false end\n"
        "for _, f in ipairs{once, faulty, never, late} do kso.register_step(f) end");
    game.Frame(2);
    // In the first frame `once` removes itself and `never`, which therefore does not run, and adds
    // a second `late`, which waits for the next frame. `faulty` stays registered although it
    // fails. The false from `late` does not keep the second `late` from running.
    EXPECT_EQ(Logged(), (Lines{"once", "faulty", "late", "faulty", "late", "late"}));
    EXPECT_EQ(lua_gettop(host.State()), 0);
}

TEST_F(LuaHost, AFinaliserThatFailsBetweenScriptsIsLogged)
{
    // With this pause, whatever the host allocates starts the collector.
    Run("collectgarbage('setpause', 0) collectgarbage('setstepmul', 0)");
    const auto dropLitter = [&] {
        Run("collectgarbage()\n"
            "litter = newproxy(true) getmetatable(litter).__gc = function() error('litter', 0) end");
        // The last reference is dropped from C++, so the object becomes garbage only when no
        // script is running any more.
        lua_pushnil(host.State());
        lua_setglobal(host.State(), "litter");
    };
    dropLitter();
    game.Frame();
    dropLitter();
    game.KeyDown('a');
    EXPECT_EQ(Logged(), (Lines{"litter", "litter"}));

    // One that waits for the host's own end finds the game half gone.
    Run("last = newproxy(true) getmetatable(last).__gc = function() kso.set_console(1) end");
}

/// Scripts call `linger` to have used four seconds at once.
class Watchdog : public ScriptTest {
protected:
    Watchdog()
    {
        lua_register(host.State(), "linger", [](lua_State*) {
            // Moves the start of the tick four seconds back instead of waiting for them.
            ui::WindowManager::Instance().tickClock = std::clock() - 4 * CLOCKS_PER_SEC;
            return 0;
        });
    }
};

TEST_F(Watchdog, AnEndlessLineRunsOnUntilItIsStopped)
{
    Run("function spin() while true do linger() end end");
    // After Cancel the loop goes on, calls `linger` again and so brings up the second question,
    // which is answered with Stop.
    game.Answer([&] {
        EXPECT_TRUE(game.DialogueText().starts_with("Script not responding: The Lua script may have stopped"));
        game.Click("Cancel");
    });
    game.Answer("Stop");
    EXPECT_EQ(Eval("coroutine.resume(coroutine.create(spin))"), "false, Error: Script not responding");

    // Quitting during the question has to end the line even though the loop catches the error of
    // every `spin`.
    game.Answer([&] { game.manager.Quit(); });
    EXPECT_EQ(host.Command("while true do pcall(spin) end"), LUA_ERRRUN);
}

TEST_F(Watchdog, NoScriptRunsWhileItAsks)
{
    // The question covers the window and later uncovers it. If either told the script, print would
    // add a line to the log.
    Run("window = Window() window:onBlur(print) window:onFocus(print) ui.showWindow(window)\n"
        "window:onTryOkay(function() linger() while true do end end)");
    game.Answer("Stop");
    game.KeyDown(ui::key::Return);
    EXPECT_EQ(Logged(), Lines{"Error: Script not responding"});
}

TEST_F(Watchdog, AStoppedElementFunctionIsNotAskedAboutAgain)
{
    Run("function spin() linger() while true do end end\n"
        "sim.createBox(50, 50, 59, 59, elem.DEFAULT_QX_DMND)\n"
        "elem.element(elem.DEFAULT_QX_DMND, {Update = function() spin() end, Graphics = spin})");
    game.Answer("Stop");
    game.Answer("Stop");
    game.Frame(2);
    EXPECT_EQ(Logged(), (Lines{"console:3: Error: Script not responding", "Error: Script not responding"}));
}

TEST_F(Watchdog, AParticleProgramThatHoldsUpTheFrameCanBeStopped)
{
    // Seven nested loops over up to 9 cells each make up to 9^7 = 4,782,969 passes for one
    // particle, and the box holds 10,000 of them.
    Run("sim.createBox(50, 50, 149, 149, elem.DEFAULT_QX_DMND)\n"
        "elem.property(elem.DEFAULT_QX_DMND, 'Update', vm.loadProgram('function f(particle i) i.tmp = 1 ' ..\n"
        "    ('neighbour n of i do '):rep(7) .. ('end '):rep(8))) linger()");
    game.Answer("Stop");
    game.Frame(2);
    EXPECT_EQ(Logged(), Lines{"Error: Script not responding"});
    // The first particle was marked before its loops began; the last one was never reached.
    EXPECT_EQ(Eval("sim.partProperty(0, 'tmp'), sim.partProperty(9999, 'tmp')"), "1, 0");
}

TEST_F(Watchdog, AStoppedHookIsDroppedUnlessItHungInsideAnotherFunction)
{
    // `done` is set before the call, so the second hook hangs only once. The first hook hung in
    // its own code and is dropped, while the second hung in a function it called and so prints
    // "outer" again in the next frame.
    Run("function spin() linger() while true do end end\n"
        "kso.register_step(spin)\n"
        "kso.register_step(function() print('outer') if not done then done = true spin() end end)");
    game.Answer("Stop");
    game.Answer("Stop");
    game.Frame(2);
    EXPECT_EQ(Logged(),
              (Lines{"Error: Script not responding", "outer", "console:3: Error: Script not responding", "outer"}));
}

} // namespace
