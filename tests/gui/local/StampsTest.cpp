/*
 * Tests the stamp browser: paging, selecting, deleting, opening and rescanning. OpenWith adds
 * stamps through the client and then shows a new browser, and the list of ids mirrors the order
 * that the browser should display. Tests change that list the way the browser should have changed
 * and compare it with the names on the tiles.
 */
#include "ScreenTest.h"
#include "gui/stamps/LocalBrowserController.h"

using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

class StampsBrowser : public ScreenTest<FreshClient> {
protected:
    void OpenWith(int stampCount)
    {
        // New ids go to the front to keep the newest first. With a count of zero the browser
        // reopens on the stamps that are already there.
        for (int i = 0; i < stampCount; i++)
            ids.insert(ids.begin(), Client::Instance().AddStamp(SampleSave()));
        browser = ui::MakeOwned<LocalBrowserController>([this] { closings++; });
        browser->Show();
    }

    // The middle button selects a tile, whereas a plain click opens the stamp and closes the
    // browser.
    void Select(std::size_t tile) { driver.Click(*Tiles().at(tile), ui::MouseButton::Middle); }
    // Positive counts go forward, which is a negative turn of the wheel.
    void TurnPage(int pages) { driver.Wheel({300, 20}, -pages); }

    std::vector<std::string> ids; ///< most recent first
    ui::Owned<LocalBrowserController> browser;
    int closings = 0;
};

TEST_F(StampsBrowser, KeepsTheSelectionAcrossPagesAndDeletesIt)
{
    // One more than the twenty that fit on a page, so the oldest stamp is alone on the second.
    OpenWith(21);
    EXPECT_FALSE(driver.Find("Delete"));
    // There is no page before the first, so this must change nothing.
    TurnPage(-1);
    EXPECT_TRUE(driver.Shows("Page 1 of 2"));
    EXPECT_EQ(TileNames(), std::vector(ids.begin(), ids.end() - 1));
    Select(3);
    AwaitThumbnails();
    driver.Screenshot("stamps");

    driver.Click("Delete");
    ExpectDialogue("Delete stamps: Are you sure you want to delete 1 stamp?", "Cancel");

    TurnPage(1);
    TurnPage(-1);
    EXPECT_TRUE(Tiles().at(3)->selected);

    TurnPage(2);
    EXPECT_TRUE(driver.Shows("Page 2 of 2"));
    EXPECT_THAT(TileNames(), ElementsAre(ids[20]));
    Select(0);
    driver.Click("Delete");
    // Two, because the stamp selected on the first page still counts.
    ExpectDialogue("Delete stamps: Are you sure you want to delete 2 stamps?", "Continue");
    ASSERT_TRUE(driver.RunUntil([&] { return browser->GetView().IsOnTop(); }));

    ids.pop_back();
    ids.erase(ids.begin() + 3);
    EXPECT_EQ(TileNames(), ids);
    EXPECT_TRUE(driver.Shows("Page 1 of 1"));
    EXPECT_FALSE(driver.Find("Delete"));
}

TEST_F(StampsBrowser, ClosesWithTheOpenedStampWhichCtrlKeepsInPlace)
{
    OpenWith(2);
    driver.Click(*Tiles().at(1));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(browser->GetSave()->GetFileName(), ids[1]);
    EXPECT_TRUE(browser->GetSave()->GetGameSave());
    EXPECT_TRUE(browser->GetMoveToFront());

    OpenWith(0);
    driver.KeyDown(ui::key::LeftCtrl);
    driver.Click(*Tiles().at(1));
    EXPECT_FALSE(browser->GetMoveToFront());

    OpenWith(0);
    driver.Key(ui::key::Escape);
    EXPECT_EQ(closings, 3);
    EXPECT_FALSE(browser->GetSave());
    EXPECT_TRUE(game.IsOnTop());
}

TEST_F(StampsBrowser, RescanFindsUnlistedFilesEvenDamagedOnes)
{
    PutFile("stamps/0000000001.stm", SampleSaveFile());
    PutFile("stamps/0000000002.stm", "damaged");
    // Lists a stamp that has no file; it must appear neither before nor after the rescan.
    Client::Instance().MoveStampToFront("00missing0");
    OpenWith(0);

    driver.Click("Rescan");
    EXPECT_THAT(driver.DialogueText(), StartsWith("Rescan: Rescanning the stamps folder"));
    driver.Click("Cancel");
    EXPECT_TRUE(Tiles().empty());

    driver.Click("Rescan");
    driver.Click("Continue");
    EXPECT_THAT(TileNames(), UnorderedElementsAre("0000000001", "0000000002"));
}

} // namespace
