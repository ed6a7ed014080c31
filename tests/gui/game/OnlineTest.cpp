/*
 * Plays through the parts of the game that need a server: uploading, tagging, browsing, voting,
 * links on signs and news. Each test talks to a TestServer as a named user and works the real
 * screens by clicking and typing. Answers arrive while frames are running, so a test has to run
 * frames until the expected screen or button appears before it goes on. Stopping the server or
 * restarting the client in the middle of a test shows how failures and start-up data are handled.
 */
#include "client/Client.h"
#include "gui/game/widgets/SplitButton.h"
#include "gui/preview/PreviewView.h"
#include "gui/tiles/SaveButton.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The server is declared before the game, so it is there before the game starts and is destroyed
// after it.
class Online : public testing::Test {
protected:
    // The left part of the save button, given as a point because the button's text changes with
    // the user and the open save.
    static constexpr ui::Point SaveLeftPart{45, 415};

    // Runs frames until the game screen is on top again. The result must be checked: if the wait
    // fails, later clicks would go to another window.
    [[nodiscard]] bool WaitForGame()
    {
        return game.RunUntil([&] { return game.Top<GameView>(); });
    }

    std::string SaveName() { return game.model.GetSave() ? game.model.GetSave()->GetName() : "none"; }
    ui::Button& Button(const char* name) { return game.Get<ui::Button>(name); }

    TestServer server;
    GameFixture game;
};

} // namespace

TEST_F(Online, UploadTagAndUploadAgain)
{
    // Without a user the save button is disabled, so the calls below go straight to the controller
    // to reach the error messages.
    EXPECT_FALSE(Button("[untitled simulation]").enabled);
    game.controller.SaveAsCurrent();
    EXPECT_EQ(game.DialogueText(), "Error: You need to login to upload saves.");
    game.Key(ui::key::Return);
    game.controller.OpenTags();
    EXPECT_EQ(game.DialogueText(), "Error: No save open");
    game.Key(ui::key::Return);

    server.LogIn("alice");
    EXPECT_TRUE(game.Get<SplitButton>("alice").splitVisible);
    game.sim.CreatePart(PlaceForced, 10, 10, QX_DMND);
    // No save is open yet, so this opens the form for a new one.
    game.Click(SaveLeftPart);
    game.Click("[save name]");
    game.Type("Gem");
    game.Click("Save");
    game.Click("OK"); // the box with the save's id
    ASSERT_TRUE(WaitForGame());
    EXPECT_TRUE(game.Get<SplitButton>("Gem").splitVisible);
    // Nobody can vote on a save of their own.
    EXPECT_FALSE(Button("Like this save").enabled);

    game.Click("[no tags set]");
    for (const char* tag : {"shiny", "small"}) {
        game.Click("[new tag]");
        game.Type(tag);
        game.Click("Add");
    }
    game.Click("Close");
    EXPECT_TRUE(game.Find("shiny small"));

    // Adds a second diamond. With the user's own save open, the left part uploads it again at
    // once, without the form.
    game.sim.CreatePart(PlaceForced, 20, 10, QX_DMND);
    game.Click(SaveLeftPart);
    ASSERT_TRUE(WaitForGame());
    const int id = game.model.GetSave()->GetID();
    // Empties the field first, so the two diamonds counted at the end must come from the second
    // upload. Passing true opens the save without a click in the preview.
    game.controller.ClearSim();
    game.controller.OpenSavePreview(id, 0, true);
    ASSERT_TRUE(WaitForGame());
    EXPECT_EQ(game.Count(QX_DMND), 2);
}

TEST_F(Online, FindOpenAndVoteOnAnothersSave)
{
    server.LogIn("alice");
    server.Upload("Heap");
    server.LogIn("bob");

    game.Click("Find & open a simulation");
    // The search results arrive later, so wait for the first button before clicking it.
    ASSERT_TRUE(game.RunUntil([&] { return !game.All<ui::SaveButton>().empty(); }));
    game.Click(*game.All<ui::SaveButton>()[0]);
    ASSERT_TRUE(game.RunUntil([&] { return game.Top<PreviewView>(); }));
    game.Click("Open");
    ASSERT_TRUE(WaitForGame());
    EXPECT_GT(game.Count(QX_METL), 0);
    EXPECT_FALSE(game.Get<SplitButton>("Heap").splitVisible);

    // A vote that fails must leave the button usable, so that the same click works once the server
    // is back.
    server.Stop();
    game.Click("Dislike this save");
    EXPECT_THAT(game.DialogueText(), testing::StartsWith("Error while voting: Could not vote: "));
    game.Key(ui::key::Return);
    server.Start();
    game.Click("Dislike this save");
    // After the vote both buttons are disabled, and just the one that was used keeps a colour.
    EXPECT_FALSE(Button("Like this save").enabled);
    EXPECT_EQ(Button("Like this save").appearance.backgroundDisabled, ui::style::black);
    EXPECT_EQ(Button("Dislike this save").appearance.backgroundDisabled, ui::Colour(108, 0, 10));

    game.Click(SaveLeftPart);
    EXPECT_TRUE(game.Find("[save description]")) << "another's save is never overwritten without the form";
}

// The second preview opens its save by itself and closes, which brings the first back to the top.
// The first must still open its own save and not the one loaded last.
TEST_F(Online, EachOfTwoPreviewsOpensItsOwnSave)
{
    server.LogIn("alice");
    const int first = server.Upload("First"), second = server.Upload("Second");
    game.controller.OpenSavePreview(first, 0, false);
    const ui::Window* firstPreview = game.Top();
    game.controller.OpenSavePreview(second, 0, true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Top() == firstPreview; }));
    EXPECT_EQ(SaveName(), "Second");
    game.Click("Open");
    ASSERT_TRUE(WaitForGame());
    EXPECT_EQ(SaveName(), "First");
}

TEST_F(Online, SignsLinkToThreadsAndSaves)
{
    // With this tool on the left, clicks that reach the field draw no particles.
    game.Choose("DEFAULT_QX_NONE");
    // Puts the given signs on one spot, clicks there and returns the addresses opened by that
    // click alone.
    const auto clickSigns = [&](std::vector<std::string> texts, ui::MouseButton button = ui::MouseButton::Left) {
        game.sim.signs.clear();
        game.openedUris.clear();
        for (const std::string& text : texts)
            game.sim.signs.emplace_back(text, 100, 100, Sign::Left);
        game.Click({104, 90}, button);
        return game.openedUris;
    };
    const auto thread45 = ElementsAre("http://quorva.example/Discussions/Thread/View.html?Thread=45");
    // A sign without a link is passed over, and of two links the first one wins.
    EXPECT_THAT(clickSigns({"{x:1|no link}", "{t:45|Forum}", "{t:46|Forum}"}), thread45);
    // A thread sign without a number still ends the search, so the good link behind it is not
    // opened. A number too large for an int, such as 99999999999, opens nothing either.
    EXPECT_THAT(clickSigns({"{t:|Forum}", "{t:45|Forum}"}), ElementsAre());
    EXPECT_THAT(clickSigns({"{t:99999999999|Forum}"}), ElementsAre());

    clickSigns({"{c:1|Open}"});
    EXPECT_TRUE(game.Top<PreviewView>());
    game.Key(ui::key::Escape);

    game.Choose("DEFAULT_UI_SIGN");
    // While the sign tool is chosen, a left click edits the sign, so links are followed with the
    // right button.
    EXPECT_THAT(clickSigns({"{t:45|Forum}"}, ui::MouseButton::Right), thread45);
    EXPECT_THAT(clickSigns({"{t:45|Forum}"}), ElementsAre());
    EXPECT_TRUE(game.Shows("Edit sign"));
}

TEST_F(Online, NewsBecomesButtons)
{
    server.PutDataFile("notifications.txt", "http://quorva.example/news Read this\n");
    server.PutDataFile("update.json", R"({"Major": 89, "Minor": 1, "Build": 280, "File": "quorva-280"})");
    // The client fetches these files when it starts, so they have to be in place before the
    // restart. The controller is then registered with the new client, or it would hear nothing of
    // the news.
    server.RestartClient();
    Client::Instance().AddListener(&game.controller);
    constexpr const char* Update = "A new version is available - click here to update";
    ASSERT_TRUE(game.RunUntil([&] { return game.Find(Update) && game.Find("Read this"); }));
    game.Frame();
    game.Screenshot("news");

    game.Click("Read this");
    EXPECT_THAT(game.openedUris, ElementsAre("http://quorva.example/news"));
    // Following the link leaves the button in place; a click at the right end of its row dismisses
    // it.
    game.Click({600, game.Get("Read this").position.y + 7});
    EXPECT_FALSE(game.Find("Read this"));

    game.Click(Update);
    EXPECT_THAT(game.DialogueText(),
                testing::EndsWith("Current version:\n 88.2 Stable, Build 272\nNew version:\n 89 1 Stable, Build 280"));
}
