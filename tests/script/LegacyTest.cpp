// What the `kso` table does that scripts cannot see for themselves, or that needs a user or a server.

#include "common/Files.h"
#include "render/Renderer.h"
#include "script/ScriptTest.h"
#include "support/TestServer.h"

#include <filesystem>

namespace {

using LegacyTest = ScriptTest;

TEST_F(LegacyTest, GravityGridsAreFilledAndZeroed)
{
    NewtonianGravity& gravity = game.sim.gravity;
    // Grids are indexed by row and then column, so [3][2] is the cell at x 2, y 3. Its neighbour
    // [3][3] is filled as well, to show that an area of 1 by 1 touches one cell.
    for (CellGrid<float>* grid : {&gravity.fieldX, &gravity.fieldY, &gravity.potential})
        (*grid)[3][2] = (*grid)[3][3] = 1;
    Run("kso.set_gravity(2, 3, 1, 1, -999) kso.reset_gravity_field(2, 3, 1, 1)");
    // The mass of -999 is held to -256.
    EXPECT_EQ(gravity.mass[3][2], -256);
    EXPECT_EQ(gravity.mass[3][3], 0);
    for (CellGrid<float>* grid : {&gravity.fieldX, &gravity.fieldY, &gravity.potential})
        EXPECT_EQ(std::pair((*grid)[3][2], (*grid)[3][3]), std::pair(0.0f, 1.0f));
}

TEST_F(LegacyTest, DisplaySettingsReachTheRendererAndTheWindow)
{
    // The presets stand one above the mode: 9 gives 10 and -1 gives 0. For 10 that would be 11,
    // and preset 0 is used instead. A call without a mode gives preset 4.
    for (const auto& [mode, preset] : {std::pair{"", 4}, {"10", 0}, {"9", 10}, {"-1", 0}}) {
        Run(std::string("kso.display_mode(") + mode + ")");
        EXPECT_EQ(game.model.GetInfoTip(), Renderer::presets[preset].name) << mode;
    }
    Run("kso.setwindowsize(2, 1)");
    EXPECT_EQ(std::pair(game.manager.scale, game.manager.fullscreen), std::pair(2, true));
    // Neither value is taken as it is: the scale 3 becomes 1, and 2 for the full screen counts as
    // off.
    Run("kso.setwindowsize(3, 2)");
    EXPECT_EQ(std::pair(game.manager.scale, game.manager.fullscreen), std::pair(1, false));
}

TEST_F(LegacyTest, ElementWritesRefreshWhatDependsOnThem)
{
    // The start must be Swap, or the Blocked below would prove nothing.
    ASSERT_EQ(game.sim.moveRules[QX_DUST][QX_WATR], Move::Swap);
    Run("kso.el.dust.weight = 1");
    EXPECT_EQ(game.sim.moveRules[QX_DUST][QX_WATR], Move::Blocked);

    Run("kso.el.dust.menu = 0");
    EXPECT_EQ(game.model.FindToolByIdentifier("DEFAULT_QX_DUST"), nullptr);

    // The entry of water is filled by hand and then watched while dust changes. A new colour drops
    // what is cached for other elements too, while a new advection leaves it alone.
    game.renderer.graphicsCache[QX_WATR].emplace();
    Run("kso.el.dust.advection = 0");
    EXPECT_TRUE(game.renderer.graphicsCache[QX_WATR]);
    Run("kso.el.dust.colour = 0");
    EXPECT_FALSE(game.renderer.graphicsCache[QX_WATR]);
}

TEST_F(LegacyTest, EventAliasesShareTheirLists)
{
    Run("kso.register_mouseevent(print) kso.register_keyevent(print)");
    game.MouseDown();
    game.KeyUp('a');
    EXPECT_EQ(Logged().size(), 2u);
    // The functions are taken off under other names than they were put on, which works only if
    // both names lead to one list.
    Run("kso.unregister_mouseclick(print) kso.unregister_keypress(print)");
    game.MouseUp();
    game.KeyUp('a');
    EXPECT_EQ(Logged().size(), 2u);
}

TEST_F(LegacyTest, DialoguesHoldTheScriptUntilAnswered)
{
    // Answers are queued before the script starts, because Eval does not return until the
    // dialogues that hold the script are done.
    game.Answer([&] {
        EXPECT_EQ(game.DialogueText(), "Title: Enter some text:");
        game.Type("b");
        game.Key(ui::key::Return);
    });
    game.Answer("Cancel");
    // The missing title and message get defaults. Typing "b" adds to the given text "a", and
    // Cancel gives an empty string and not the text 'dropped'.
    EXPECT_EQ(Eval("kso.input(nil, nil, 'a') .. '|' .. kso.input('T', 'M', 'dropped')"), "ab|");

    game.Answer([&] {
        EXPECT_EQ(game.DialogueText(), "Error: Oops");
        game.Key(ui::key::Return);
    });
    // throw_error waits for its answer, but message_box does not: the script goes on to
    // set_console and ends while the message is still on the screen.
    EXPECT_EQ(Eval("kso.throw_error 'Oops' kso.message_box() return kso.set_console()"), "1");
    EXPECT_EQ(game.DialogueText(), "Title: Message");
}

TEST_F(LegacyTest, NameIsThatOfTheUserWhoIsLoggedIn)
{
    // An ID of 0 means that nobody is logged in, so the name beside it does not count.
    game.model.SetUser({.userID = 0, .username = "stale"});
    EXPECT_EQ(Eval("kso.get_name()"), "");
    game.model.SetUser({.userID = 7, .username = "alice"});
    EXPECT_EQ(Eval("kso.get_name()"), "alice");
}

TEST(ScriptDownload, FetchesReplacesAndRunsOnlyWithConsent)
{
    TestServer server;
    GameFixture game{MakeScriptFactory()};
    ScriptHost& host = game.controller.GetScriptHost();
    const auto publish = [&](const std::string& source) { server.PutDataFile("scripts/ann/a&b.lua", source); };
    const auto installed = [] {
        return std::string(AsText(ReadWholeFile("Lua/ann_a&b.lua").value_or(ToBytes("none"))));
    };
    // What the console shows; a prompt beyond the answers fails the test.
    const auto get = [&](const std::string& arguments, const std::vector<std::string>& answers = {}) {
        for (const std::string& answer : answers)
            game.Answer(answer);
        // pcall puts true or false first and select(2, ...) drops it, which leaves the error text,
        // or nothing if the call went well.
        host.Command("select(2, pcall(kso.getscript, " + arguments + "))");
        return host.GetLastError();
    };

    // These three are refused before any question is asked, as no answers are queued for them.
    EXPECT_EQ(get("'ann', ''"), "Script Author or ID not given");
    EXPECT_EQ(get("'../ann', 'x'"), "Script Author and ID must not contain '/'");
    EXPECT_EQ(get("'ann', 'x/../../autorun'"), "Script Author and ID must not contain '/'");
    EXPECT_EQ(get("'ann', 'missing'", {"Install"}), "Not Found");

    publish("print 'one'");
    // The third argument 1 asks for the script to be run after it is installed, which takes a
    // question of its own.
    EXPECT_EQ(get("'ann', 'a&b', 1", {"Cancel"}), "");
    EXPECT_FALSE(std::filesystem::exists("Lua"));
    EXPECT_EQ(get("'ann', 'a&b', 1", {"Install", "Cancel"}), "");
    EXPECT_EQ(installed(), "print 'one'");

    using namespace std::string_literals;
    // The s suffix keeps the text behind the zero byte in the string, so the server does send it.
    // The installed file ends before that byte.
    publish("print 'two' error 'unreported'\0 dropped"s);
    // The file now exists, so the second question is about overwriting it, and Cancel keeps the
    // old one.
    EXPECT_EQ(get("'ann', 'a&b', 1", {"Install", "Cancel"}), "");
    EXPECT_EQ(installed(), "print 'one'");
    EXPECT_EQ(get("'ann', 'a&b'", {"Install", "Overwrite"}), "");
    EXPECT_EQ(installed(), "print 'two' error 'unreported'");
    EXPECT_EQ(get("'ann', 'a&b', 1", {"Install", "Overwrite", "Run"}), "two");

    // Puts a plain file where the directory `Lua` was, so that nothing can be written below it.
    // The script has to be moved out first, since remove takes only an empty directory.
    std::filesystem::rename("Lua/ann_a&b.lua", "in the way");
    std::filesystem::remove("Lua");
    std::filesystem::rename("in the way", "Lua");
    EXPECT_EQ(get("'ann', 'a&b', 1", {"Install"}), "Unable to write to file");

    server.Stop();
    EXPECT_EQ(get("'ann', 'a&b'", {"Install"}), "Server did not return data.");
}

} // namespace
