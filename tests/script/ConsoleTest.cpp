/*
 * Drives the console the way a user does, by typing lines and pressing keys in a simulated game,
 * and checks what it shows and does. The tests open the console first, since Box() takes the first
 * text box found and Recall reads it after each key press. Lines entered earlier in a test become
 * the history that its later steps recall, so the order of the steps matters.
 */
#include "ScriptTest.h"
#include "client/Client.h"
#include "gui/preview/PreviewView.h"
#include "gui/toolkit/Textbox.h"
#include "script/console/ConsoleController.h"

namespace {

class ConsoleTest : public ScriptTest {
protected:
    void Open()
    {
        game.controller.ShowConsole();
        game.Frame();
    }
    bool IsOpen() const { return game.Top<ConsoleView>(); }
    ui::Textbox& Box() const { return *game.All<ui::Textbox>().at(0); }

    void Enter(const std::string& line)
    {
        game.Type(line);
        game.Key(ui::key::Return);
    }

    /// The lines in the input box after each press of the key.
    Lines Recall(int key, int times)
    {
        Lines lines;
        while (times--) {
            game.Key(key);
            lines.push_back(Box().GetText());
        }
        return lines;
    }
};

TEST_F(ConsoleTest, RunsLinesAndShowsThemBesideTheirResults)
{
    Open();
    Enter("!bubble 300,140 bubble 340,170");
    Enter("!set type all cake");
    Enter("6*7");
    EXPECT_EQ(Box().GetText(), "");
    EXPECT_EQ(game.Get("6*7").position, ui::Point(0, 118));
    EXPECT_EQ(game.Get("42").position, ui::Point(314, 118));
    EXPECT_EQ(game.Get("Cake is a lie, not an element").position, ui::Point(314, 102));

    game.Type("!set temp 10,20 500");
    // Each word is shown after a backspace and a letter for its colour: t for the command, g for
    // `temp`, o for the numbers. Each also gets a blank behind it, even the last, which was typed
    // without one.
    EXPECT_EQ(Box().GetDisplayText(), "!\btset \bgtemp \bo10,20 \bo500 ");
    game.Screenshot("console");

    // Every blank ends a word, so empty words are numbers too.
    Box().SetText("");
    game.Type("! set  dust");
    EXPECT_EQ(Box().GetDisplayText(), "!\bo \btset \bo \bgdust ");
}

TEST_F(ConsoleTest, ClosingKeysKeepWhatWasTyped)
{
    Open();
    game.Key(ui::key::KeypadEnter);
    EXPECT_FALSE(IsOpen());

    for (const int key : {ui::key::Escape, int('`')}) {
        Open();
        // This press makes the character '~', so it is typed instead of closing the console. The
        // box keeps its text over both rounds, which leaves "~~".
        game.manager.HandleKeyPress({.key = '`', .character = '~', .shift = true});
        game.Key(key);
        EXPECT_FALSE(IsOpen());
    }

    Open();
    // The clock moves on while the last '~' counts as held, as no release was sent; a repeating
    // key would add to the text.
    game.now += std::chrono::seconds(5);
    game.Frame(3);
    EXPECT_EQ(Box().GetText(), "~~") << "and a key that was held does not repeat";
    EXPECT_EQ(Recall(ui::key::Up, 1), Lines{"~~"}) << "an empty line is not recorded";
}

TEST_F(ConsoleTest, RecallStopsAtBothEnds)
{
    Open();
    Enter("1");
    Enter("!quit_");
    EXPECT_EQ(Recall(ui::key::Up, 3), (Lines{"!quit_", "1", "1"}));
    EXPECT_EQ(Recall(ui::key::Down, 1), Lines{"!quit_"});
    EXPECT_EQ(Box().GetDisplayText(), "!\bgquit_ ");
    EXPECT_EQ(Recall(ui::key::Down, 2), (Lines{"", ""}));
}

TEST_F(ConsoleTest, KeepsTheLast25LinesAndShowsEight)
{
    Lines stored;
    for (int i = 1; i <= 40; i++)
        stored.push_back("x=" + std::to_string(i));
    Client::Instance().SetPrefStringArray("Console.History", stored);
    {
        // Built only after the list is stored, and gone again before the list is read back.
        ConsoleController console(host);
        console.Show();
        EXPECT_EQ(Recall(ui::key::Up, 1), Lines{"x=40"}) << "the newest stored line comes first";
        EXPECT_EQ(Recall(ui::key::Down, 1), Lines{""});
        Enter("x=41");
        // Eight lines end at x=41, so x=34 is the oldest one shown. The 25 that are kept run from
        // x=17 to x=41.
        EXPECT_TRUE(game.Find("x=34"));
        EXPECT_FALSE(game.Find("x=33"));
    }
    stored.push_back("x=41");
    EXPECT_EQ(Client::Instance().GetPrefStringArray("Console.History"), Lines(stored.end() - 25, stored.end()));
}

TEST_F(ConsoleTest, LoadOpensThePreviewOverTheGame)
{
    Open();
    Enter("!load 12");
    ASSERT_TRUE(game.Top<PreviewView>());
    game.Key(ui::key::Escape);
    EXPECT_FALSE(IsOpen());
    Open();
    EXPECT_TRUE(game.Find("!load 12"));
}

TEST_F(ConsoleTest, QuitEndsTheProgram)
{
    EXPECT_EQ(Eval("!quit"), "0");
    EXPECT_FALSE(game.manager.IsRunning());
}

} // namespace
