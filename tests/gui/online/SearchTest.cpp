/*
 * Runs the save browser against a test server, from paging and typed searches to selection, rights
 * and server failures. Tests prepare saves on the server, open the screen and then act through the
 * driver; the helpers that start a search wait for its result, so that Listed reads the new tiles
 * and not the old ones. Time is the driver's own clock, which a test moves by hand. Names of saves
 * that the screen hands over on closing gather in `opened`.
 */
#include "OnlineTest.h"

#include "gui/browse/Paging.h"
#include "gui/search/SearchController.h"
#include "gui/tiles/SaveButton.h"
#include "gui/toolkit/RichLabel.h"
#include "tasks/TaskWindow.h"

#include <climits>

using namespace std::chrono_literals;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class SearchTest : public OnlineTest {
protected:
    /// Alice has "Volcano" and "Dam", and bob has "Reactor". Alice is logged in.
    void UploadThreeSaves()
    {
        server.LogIn("bob");
        reactor = server.Upload("Reactor");
        server.LogIn("alice");
        volcano = server.Upload("Volcano");
        server.Upload("Dam");
    }

    void Open()
    {
        // One controller serves all openings within a test, so whatever state it keeps, such as
        // held keys and filters, carries over to the next Open.
        if (!search)
            search = ui::MakeOwned<SearchController>([this] {
                // The callback also runs when the screen is left without a choice, and then there
                // is no save to record. Releasing the save keeps a later exit from recording it a
                // second time.
                if (const SaveInfo* save = search->GetLoadedSave())
                    opened.push_back(save->GetName());
                search->ReleaseLoadedSave();
            });
        search->Show();
        AwaitList();
    }

    bool IsLoading() const { return driver.Find("Loading...") != nullptr; }

    void AwaitList()
    {
        // A task such as deleting must end before the list is searched anew. The frame in between
        // lets that search start and show its label; without it the second wait could pass at once
        // on the old list. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(driver.RunUntil([&] { return !driver.Top<TaskWindow>(); }));
        driver.Frame();
        ASSERT_TRUE(driver.RunUntil([&] { return !IsLoading(); }));
    }

    template <class Target>
    void ClickAndWait(const Target& target)
    {
        driver.Click(target);
        AwaitList();
    }

    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (const ui::SaveButton* tile : driver.All<ui::SaveButton>())
            names.push_back(tile->GetSave()->GetName());
        return names;
    }

    ui::SaveButton& Tile(const std::string& name) const
    {
        const std::vector<std::string> names = Listed();
        // Listed walks the same tiles in the same order, so an index into the names is an index
        // into the tiles. The first of several equal names wins, and a missing name gives an index
        // past the end, which at() refuses.
        return *driver.All<ui::SaveButton>().at(std::ranges::find(names, name) - names.begin());
    }

    // A middle click toggles, so selecting a tile twice deselects it.
    void Select(const std::string& name) { driver.Click(Tile(name), ui::MouseButton::Middle); }

    void ChooseFromMenu(const std::string& name, std::string_view item)
    {
        driver.Click(Tile(name), ui::MouseButton::Right);
        ClickAndWait(item);
    }

    ui::Textbox& Field() const { return driver.Get<ui::Textbox>("[search]"); }
    ui::Button& FavouritesToggle() const { return *ButtonWith(Icon::Favourite); }

    int volcano = 0, reactor = 0;
    std::vector<std::string> opened;
    ui::Owned<SearchController> search;
};

TEST(PagingTest, CountsPagesForAnyNumberThatAServerMayClaim)
{
    // A page holds 20 saves, and zero or a negative count still makes one page. The last count is
    // 2147483652, beyond int, which is why the 5 is a long long: divided by 20 it gives
    // 107374182.6, rounded up to 107374183.
    const std::pair<std::int64_t, int> cases[] = {{0, 1}, {20, 1}, {21, 2}, {INT_MIN, 1}, {INT_MAX + 5ll, 107374183}};
    for (const auto& [items, pages] : cases)
        EXPECT_EQ(PageCount(items), pages) << items;
}

TEST_F(SearchTest, TheFrontPageGivesARowToTheTagsAndPagesOn)
{
    server.LogIn("alice");
    // The row of tags costs the front page five tiles, so 36 saves are spread as 15 + 20 + 1 over
    // three pages, where plain pages of 20 would need two. Four saves share "popular" and two
    // share "liked"; the brightness of the tags below follows from these counts.
    for (int i = 1; i <= 36; i++) {
        const int id = server.Upload("Save " + std::to_string(i));
        GetClient().AddTag(id, i <= 4 ? "popular" : i <= 6 ? "liked" : "tag" + std::to_string(i));
    }
    Open();
    // AwaitList watches only the loading label of the saves, so the tags need a wait of their own.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Find("popular") != nullptr; }));
    Settle();
    driver.Screenshot("search-front-page");
    EXPECT_THAT(Listed(), SizeIs(15));
    EXPECT_TRUE(driver.Find("Page 1 of 3") && !driver.Shows("Prev"));
    EXPECT_EQ(driver.Get("popular").appearance.textInactive, ui::Colour::Grey(255));
    EXPECT_EQ(driver.Get("liked").appearance.textInactive, ui::Colour::Grey(191));
    // The last button stands in column 5 and row 3, counted from zero, on a grid with steps of 104
    // by 14, which gives (522, 103).
    EXPECT_EQ(driver.All<ui::Button>().back()->position, ui::Point(5 * 104 + 2, 3 * 14 + 61));

    // The second step comes while the first is being served, and is dropped.
    search->NextPage();
    search->NextPage();
    driver.manager.Draw();
    driver.Screenshot("search-loading");
    AwaitList();
    Settle();
    driver.Screenshot("search-page-2");
    EXPECT_THAT(Listed(), SizeIs(20));
    EXPECT_TRUE(driver.Find("Page 2 of 3") && !driver.Shows("Popular Tags"));

    // The first step leads from page 2 to page 3. The second finds no further page and must change
    // nothing. Each is awaited, since a step during a search would be dropped.
    for (int step = 0; step < 2; step++) {
        driver.Wheel({300, 200}, -1);
        AwaitList();
    }
    EXPECT_THAT(Listed(), SizeIs(1));
    EXPECT_TRUE(driver.Find("Page 3 of 3") && !driver.Shows("Next"));
    // Two steps back lead to page 1, where the tag buttons are.
    ClickAndWait("\x96 Prev");
    ClickAndWait("\x96 Prev");
    ClickAndWait("liked");
    EXPECT_THAT(Listed(), UnorderedElementsAre("Save 5", "Save 6"));
    EXPECT_EQ(Field().GetText(), "liked");
}

TEST_F(SearchTest, TypingSearchesAfterAPauseAndReturnAtOnce)
{
    UploadThreeSaves();
    Open();
    const auto listAfter = [&](std::chrono::milliseconds pause) {
        driver.now += pause;
        AwaitList();
        return Listed();
    };
    // Three letters start no search, however long the pause. From the fourth on, a search comes
    // about 600 ms after the last key: "volc" waits 500 ms, then the "a" starts the count again,
    // so that another 500 ms is too short and 101 ms more is enough. Had the count not restarted,
    // the list would have changed at the second check.
    FillIn(Field(), "vol");
    EXPECT_THAT(listAfter(5s), SizeIs(3));
    driver.Type("c");
    EXPECT_THAT(listAfter(500ms), SizeIs(3));
    driver.Type("a");
    EXPECT_THAT(listAfter(500ms), SizeIs(3));
    EXPECT_THAT(listAfter(101ms), ElementsAre("Volcano"));

    // The search for "damp" is still waiting, and must not come after this one.
    FillIn(Field(), "damp");
    driver.Key(ui::key::Backspace);
    driver.Key(ui::key::Return);
    EXPECT_THAT(listAfter(0s), ElementsAre("Dam"));
    EXPECT_THAT(listAfter(5s), ElementsAre("Dam"));

    driver.Type("ned");
    EXPECT_THAT(listAfter(1s), IsEmpty());
    EXPECT_TRUE(driver.Find("\boNo saves found"));
    ClickAndWait(*ButtonWith(Icon::Close));
    EXPECT_THAT(Listed(), SizeIs(3));
}

TEST_F(SearchTest, SortsAndFollowsTheMenuOfATile)
{
    UploadThreeSaves();
    ASSERT_EQ(GetClient().VoteSave(reactor, 1), RequestOkay);
    // Uploading under a name that alice already uses adds a version to her save, not another save:
    // the list still has one "Volcano", and its history has two. The upload also makes it the
    // newest, hence first by date, while bob's save leads by votes.
    server.Upload("Volcano");
    Open();
    EXPECT_EQ(Listed().at(0), "Reactor");
    EXPECT_TRUE(Tile("Volcano").showVotes && !Tile("Reactor").showVotes);
    // The caption names the current order, so the click turns it into "By date".
    ClickAndWait("By votes");
    EXPECT_EQ(Listed().at(0), "Volcano");
    EXPECT_TRUE(driver.Find("By date") && !driver.Shows("Popular Tags"));

    ChooseFromMenu("Volcano", "More by this user");
    EXPECT_THAT(Listed(), UnorderedElementsAre("Volcano", "Dam"));
    ChooseFromMenu("Volcano", "View History");
    EXPECT_THAT(Listed(), ElementsAre("Volcano", "Volcano"));
}

TEST_F(SearchTest, OpensASaveThroughItsPreviewOrWithCtrlAtOnce)
{
    UploadThreeSaves();
    Open();
    driver.KeyDown(ui::key::LeftCtrl);
    driver.Click(Tile("Dam"));
    ASSERT_TRUE(driver.RunUntil([&] { return game.IsOnTop(); }));
    driver.KeyUp(ui::key::LeftCtrl);
    EXPECT_THAT(opened, ElementsAre("Dam"));

    // The search screen has not seen Ctrl come up.
    Open();
    // If the screen still believed Ctrl to be held, this click would open the save at once, and
    // "Reactor" would turn up in `opened`.
    driver.Click(Tile("Reactor"));
    Settle();
    driver.Screenshot("search-preview");
    driver.Key(ui::key::Escape);
    driver.Click(Tile("Volcano"));
    Settle();
    driver.Click("Open");
    ASSERT_TRUE(driver.RunUntil([&] { return game.IsOnTop(); }));

    Open();
    driver.Key(ui::key::Escape);
    EXPECT_TRUE(game.IsOnTop());
    EXPECT_THAT(opened, ElementsAre("Dam", "Volcano"));
}

TEST_F(SearchTest, HidesAndDeletesOwnSaves)
{
    UploadThreeSaves();
    Open();
    Select("Dam");
    // Owning the save is not enough: in the general list alice gets these buttons disabled, and
    // they work only under "My Own".
    EXPECT_FALSE(IsEnabled("Delete") || IsEnabled("Unpublish"));
    ClickAndWait("My Own");
    EXPECT_THAT(Listed(), UnorderedElementsAre("Volcano", "Dam"));
    EXPECT_FALSE(driver.Find("Delete"));

    Select("Volcano");
    driver.Click("Unpublish");
    EXPECT_EQ(driver.DialogueText(), "Unpublish saves: Are you sure you want to hide 1 save?");
    ClickAndWait("Continue");
    EXPECT_FALSE(Tile("Volcano").GetSave()->GetPublished());

    // The count of 2 in the dialogue below also shows that the reload after unpublishing cleared
    // the selection; otherwise this click would have deselected "Volcano".
    Select("Volcano");
    Select("Dam");
    Settle();
    driver.Screenshot("search-selection");
    // The selection's buttons are laid over the page label, which stays.
    EXPECT_TRUE(driver.Shows("Page 1 of 1"));
    driver.Click("Delete");
    EXPECT_EQ(Dismiss(), "Delete saves: Are you sure you want to delete 2 saves?");
    EXPECT_TRUE(Tile("Dam").selected);

    // A save that cannot be deleted does not hold up the rest.
    ASSERT_EQ(GetClient().DeleteSave(volcano), RequestOkay);
    driver.Click("Delete");
    ClickAndWait("Continue");
    EXPECT_TRUE(driver.Find("\boNo saves found"));
}

TEST_F(SearchTest, TheRightsFollowTheUser)
{
    UploadThreeSaves();
    LogOut();
    Open();
    Select("Dam");
    EXPECT_FALSE(Tile("Dam").selected || IsEnabled("My Own") || FavouritesToggle().enabled);

    server.PutDataFile("moderators.txt", "mod\n");
    server.LogIn("mod");
    // The screen has stayed open since the visitor's look at it, so it must take up the
    // moderator's rights from the login alone. Here they extend to bob's save in the general list.
    Select("Reactor");
    driver.Click("Delete");
    ClickAndWait("Continue");
    EXPECT_THAT(Listed(), UnorderedElementsAre("Volcano", "Dam"));
    EXPECT_TRUE(Tile("Dam").showVotes);

    Select("Dam");
    LogOut();
    EXPECT_FALSE(Tile("Dam").selected || driver.Find("Delete"));
}

TEST_F(SearchTest, KeepsFavouritesAndLeavesThemOnLoggingOut)
{
    UploadThreeSaves();
    Open();
    Select("Reactor");
    Select("Dam");
    ClickAndWait("Favourite");
    ClickAndWait("My Own");
    ClickAndWait(FavouritesToggle());
    EXPECT_THAT(Listed(), UnorderedElementsAre("Reactor", "Dam"));
    EXPECT_FALSE(driver.Get<ui::Button>("My Own").GetToggleState() || IsEnabled("By votes"));
    Select("Reactor");
    ClickAndWait("Unfavourite");
    EXPECT_FALSE(OnServer(reactor).favourite);

    // The screen is left in the middle of a search, when the filter cannot change.
    search->DoSearch("", true);
    search->Exit();
    LogOut();
    // A visitor finds the favourites toggle disabled, so a filter left on could not be turned off
    // again.
    Open();
    EXPECT_THAT(Listed(), SizeIs(3));
    EXPECT_FALSE(FavouritesToggle().GetToggleState());
    EXPECT_TRUE(IsEnabled("By votes"));
}

TEST_F(SearchTest, TellsOfFailuresAndCanBeLeftWhenTheServerIsDown)
{
    UploadThreeSaves();
    Open();
    server.Stop();
    Select("Reactor");
    Select("Dam");
    driver.Click("Favourite");
    ASSERT_TRUE(driver.RunUntil([&] { return !driver.DialogueText().empty(); }));
    EXPECT_EQ(Dismiss(), "Error: \boFailed to favourite [1], are you logged in?");
    AwaitList();

    ClickAndWait("By votes");
    driver.Screenshot("search-server-down");
    EXPECT_TRUE(driver.Find("\boInternal Client Error"));
    driver.Key(ui::key::Escape);
    EXPECT_TRUE(game.IsOnTop());

    server.Start();
    Open();
    // The failed search had already switched the order, so this is the caption to click. The click
    // brings a fresh search and with it the recovery.
    ClickAndWait("By date");
    EXPECT_THAT(Listed(), SizeIs(3));
}

TEST_F(SearchTest, ShowsTheMessageOfTheDayEvenWithBadMarkup)
{
    for (const auto& [sent, shown] : {std::pair{"Read {a:http://x|this}", "Read this"}, {"Smile :-}", "Smile :-}"}}) {
        // A new controller and a restarted client are needed for each message, so that nothing of
        // the previous one remains. The second text has a '}' without a region, which RichLabel
        // rejects with an exception; the screen must then show the text as it was sent.
        search.reset();
        server.PutDataFile("motd.txt", sent);
        server.RestartClient();
        Open();
        ASSERT_TRUE(SettleClient());
        EXPECT_EQ(driver.All<ui::RichLabel>().at(0)->GetDisplayText(), shown);
    }
}

} // namespace
