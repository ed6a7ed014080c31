#include "client/Client.h"
#include "common/Text.h"
#include "script/Scripting.h"
#include "soak/Monkey.h"
#include "soak/Routes.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// What means something to some text box, and what should not.
constexpr const char* phrases[] = {
    "alice",
    "secret",
    "Volcano 3",
    "user:bob",
    "id:2",
    "history:1",
    "watr",
    "0",
    "7",
    "255",
    "-1",
    "#ff",
    "1e30",
    "99999999999",
    "{p}",
    "{t}",
    "{c:2|link}",
    "{t:1|link}",
    "{a:http://x|y}",
    "../up",
    "a/b",
    "%s%n%",
    " ",
    "two\nlines\n",
    "\bo\x0F\x01",
    "\xFF\xC3\xA9",
    "!set type all plut",
    "!set life all 1000",
    "!create stkm 50,50",
    "!bubble 100,100",
    "!reset sparks",
    "!load 1",
    "for i = 1, 3 do",
    "end",
    "print(kso.input('Say'))",
    "kso.message_box('A', 'B', true)",
    "kso.set_console(0)",
    "kso.getscript('alice', 'hello', 1)",
    "sim.loadSave(2, 1)",
    "sim.loadStamp(0, 50, 50)",
    "sim.saveStamp(0, 0, 90, 90)",
    "elem.free(e or elem.allocate('a', 'b')) e = nil",
    "e = elem.allocate('a', 'c') elem.element(e, {MenuVisible = 1, MenuSection = elem.SC_POWDERS})",
    "elem.loadDefault()",
    "kso.register_keypress(function(key) print(key) end)",
    "local function f() kso.unregister_step(f) kso.input('Step') end kso.register_step(f)",
    "local function f() kso.unregister_mouseclick(f) kso.throw_error('Click') end kso.register_mouseclick(f)",
    "local b = Button(9, 9, 80, 80) b:action(function() ui.removeComponent(b) kso.input() end) ui.addComponent(b)",
};

/// Of a run of the program: nobody, a moderator and a plain user in turn.
constexpr const char* users[] = {"alice", "", "bob"};

class InputSoak : public testing::Test {
protected:
    InputSoak()
    {
        ReplaceDesktopCommands();
        StockServer();
    }

    ~InputSoak() override { setenv("PATH", searchPath.c_str(), true); }

    /// One run of the program, from its start to a quit on whatever screen.
    void PlaySession(int sessionEvents)
    {
        const std::string user = users[sessions++ % std::size(users)];
        user.empty() ? Client::Instance().SetUser({}) : void(server.LogIn(user));
        server.RestartClient();
        GameFixture game(MakeScriptFactory());
        Monkey monkey(game, dice, tally, phrases);

        while (game.manager.IsRunning() && monkey.EventCount() < sessionEvents) {
            ReturnToGame(game, monkey);
            if (game.manager.IsRunning())
                Visit(game, monkey, NextRoute());
        }
        if (dice.OneIn(2))
            RunUpdater(game, monkey);
        events += monkey.EventCount();
        eventsLoggedOut += user.empty() ? monkey.EventCount() : 0;
    }

    bool HasSeenEveryScreen()
    {
        return std::ranges::all_of(AllRoutes(), [&](const Route& route) { return tally[route.screen] > 0; });
    }

    ScreenTally tally;
    int events = 0, eventsLoggedOut = 0, sessions = 0;

private:
    /// Nothing but these can be started by name.
    void ReplaceDesktopCommands()
    {
        for (const std::string command : {"xdg-open", "xdg-mime", "xdg-desktop-menu", "xdg-icon-resource"}) {
            PutFile("commands/" + command, "#!/bin/sh\n");
            std::filesystem::permissions("commands/" + command, std::filesystem::perms::owner_all);
        }
        setenv("PATH", std::filesystem::absolute("commands").c_str(), true);
    }

    void StockServer()
    {
        for (int id = 1; id <= StockedSaves; id++) {
            server.LogIn(id % 2 ? "alice" : "bob");
            server.Upload(Format("Volcano %d", id), id % 5 != 0, "Hot.");
            Client::Instance().AddTag(id, Format("lava%d", id % 3));
        }
        for (int comment = 0; comment < 45; comment++)
            Client::Instance().AddComment(comment < 25 ? 1 : comment - 24, Format("Comment %d", comment));
        server.PutDataFile("moderators.txt", "alice\n");
        server.PutDataFile("motd.txt", "Welcome to {a:http://localhost/|the server}");
        server.PutDataFile("notifications.txt", "http://localhost/ News\n");
        server.PutDataFile("scripts/alice/hello.lua", "print('hello')");
        server.PutDataFile("update.json", R"({"Major": 999, "Minor": 0, "Build": 9999, "File": "unsigned"})");
        server.PutDataFile("updates/unsigned", "No program");
    }

    /// Of a few routes, the one whose screen lags most behind its share. Not of all, since a screen that closes at once
    /// or needs a login would then take every turn.
    const Route& NextRoute()
    {
        const auto served = [&](const Route& route) { return tally[route.screen] / route.share; };
        const Route* next = &AllRoutes().front();
        for (int candidate = 0; candidate < 5; candidate++)
            if (const Route& route = dice.Pick(AllRoutes()); served(route) < served(*next))
                next = &route;
        return *next;
    }

    void Visit(GameFixture& game, Monkey& monkey, const Route& route)
    {
        {
            const ui::WindowManager::DispatchScope scope;
            route.follow(game, dice);
        }
        const bool leadsAway = game.Top() != &game.controller.GetView();
        const int maxGestures = monkey.TopScreen() == route.screen ? 60 : 5;
        for (int gestures = dice.Below(maxGestures); gestures > 0 && game.manager.IsRunning(); gestures--) {
            monkey.Act();
            LimitParticles(game);
            if (leadsAway && game.Top() == &game.controller.GetView())
                break;
        }
    }

    static void ReturnToGame(GameFixture& game, Monkey& monkey)
    {
        while (game.manager.IsRunning() && game.Top() != &game.controller.GetView())
            monkey.Dismiss();
    }

    /// It is refused, since the controller has no key, and the program then quits.
    static void RunUpdater(GameFixture& game, Monkey& monkey)
    {
        ReturnToGame(game, monkey);
        game.controller.RunUpdater();
        for (int gestures = 0; gestures < 20; gestures++)
            monkey.Act();
    }

    /// A flooded field would take up all the time. Other windows count on the field standing still below them.
    static void LimitParticles(GameFixture& game)
    {
        if (game.Top<GameView>() && game.sim.particleCount > 20'000)
            game.sim.ClearSim();
    }

    const std::string searchPath = std::getenv("PATH");
    TestServer server;
    Dice dice{std::uint64_t(SoakSeed())};
};

} // namespace

// QUORVA_SOAK_EVENTS sets the length. The seed fixes the dice, but not when the server's replies arrive.
TEST_F(InputSoak, EveryScreenSurvivesRandomInput)
{
    constexpr int EventsPerSession = 1500, ExtraSessions = 20;
    const int wanted = SoakSetting("EVENTS", 3000);
    while (events < wanted)
        PlaySession(EventsPerSession);
    for (int extra = 0; extra < ExtraSessions && !HasSeenEveryScreen(); extra++)
        PlaySession(EventsPerSession / 3);
    EXPECT_TRUE(HasSeenEveryScreen());

    ReportTally("input: runs of the program", sessions);
    ReportTally("input: events", events);
    ReportTally("input: events in runs begun logged out", eventsLoggedOut);
    for (const auto& [screen, count] : tally)
        ReportTally("input: on " + screen, count);
}
