/*
 * Puts files into the save folder, opens the browser over the game screen and checks which saves
 * it lists and what choosing, renaming and deleting do to them. Listing takes several frames, so a
 * test waits for it after opening the browser and after a change before it looks at the tiles.
 * Answers to blocking dialogues are set up before the click that opens them, because that click
 * does not return until they are answered.
 */
#include "ScreenTest.h"
#include "gui/files/FileBrowserActivity.h"
#include "gui/toolkit/ProgressBar.h"
#include "gui/toolkit/ScrollPanel.h"

#include <sys/stat.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class FileBrowser : public ScreenTest<FreshClient> {
protected:
    void Open()
    {
        ui::Open<FileBrowserActivity>("Saves/", [this](const SaveFile& file) { chosen = file; });
    }

    void AwaitListing()
    {
        // The progress bar is there only while the listing runs, so its absence marks the end.
        EXPECT_TRUE(driver.RunUntil([&] { return driver.All<ui::ProgressBar>().empty(); }));
    }

    void ChooseFromMenu(std::string_view item)
    {
        driver.Click(*Tiles().at(0), ui::MouseButton::Right);
        driver.Click(item);
    }

    void AnswerRename(const std::string& name)
    {
        // The name is captured by value because the answer runs later, when the string passed in
        // may be gone.
        driver.Answer([this, name] {
            Retype(name);
            driver.Click("Okay");
        });
    }

    std::optional<SaveFile> chosen;
};

TEST_F(FileBrowser, ListsSearchesAndOpensOnlyRealSaves)
{
    // Only the first two count as saves: the others have no name, an extension in capitals, or are
    // a folder.
    for (const char* name : {"lake.kgs", "a.b.kgs", ".kgs", "upper.KGS", "folder.kgs/inside.kgs"})
        PutFile(std::string("Saves/") + name, SampleSaveFile());
    PutFile("Saves/damaged.kgs", SampleSaveFile().substr(0, 40));
    PutFile("Saves/empty.kgs", "");
    // Opening a pipe that nobody writes to would block, so the browser has to skip it by its kind.
    ASSERT_EQ(mkfifo("Saves/pipe.kgs", 0600), 0);

    Open();
    AwaitListing();
    EXPECT_THAT(TileNames(), UnorderedElementsAre("lake", "a.b"));

    driver.Click("[search]");
    driver.Type("z");
    AwaitListing();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(driver.Shows("No saves found"));

    // Ctrl+A selects the old query, so K replaces it. The match ignores case and leaves out the
    // extension; otherwise "a.b" would be listed too.
    driver.Key('a', UiDriver::Ctrl);
    driver.Type("K");
    AwaitListing();
    ASSERT_THAT(TileNames(), ElementsAre("lake"));
    EXPECT_FALSE(driver.Shows("No saves found"));

    driver.Click(*Tiles()[0]);
    EXPECT_TRUE(game.IsOnTop());
    EXPECT_EQ(chosen.value().GetFileName(), "Saves/lake.kgs");
    EXPECT_EQ(chosen->GetGameSave()->blockWidth, SampleSave().blockWidth);
}

TEST_F(FileBrowser, ShowsTheLastListedFirstAndScrollsToEveryRow)
{
    for (int i = 0; i < 13; i++)
        PutFile("Saves/save " + std::to_string(i) + ".kgs", SampleSaveFile());
    Open();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Shows("Rendering thumbnails"); }));
    // One save of 13 is done: 100 / 13 is 7 after rounding down. No tile appears before the
    // listing is complete.
    EXPECT_EQ(driver.All<ui::ProgressBar>().at(0)->GetProgress(), 7);
    EXPECT_TRUE(Tiles().empty());

    AwaitListing();
    AwaitThumbnails();
    driver.Screenshot("files");
    ASSERT_EQ(Tiles().size(), 13u);
    EXPECT_EQ(Tiles()[0]->GetSaveFile()->GetFileName(), "Saves/" + Client::ListDirectory("Saves")->back());
    // With four tiles to a row, the thirteenth opens the fourth row, below three rows of 82
    // pixels.
    EXPECT_EQ(Tiles()[12]->position, ui::Point(2, 2 + 3 * 82));
    EXPECT_EQ(driver.All<ui::ScrollPanel>().at(0)->innerSize.y, 4 * 82);
}

TEST_F(FileBrowser, RenamesButNeverOverAnotherFile)
{
    PutFile("Saves/first.kgs", SampleSaveFile());
    // Its content is no save, so it gets no tile, and the first tile is surely the other file.
    PutFile("Saves/taken.kgs", "precious");
    Open();
    AwaitListing();

    driver.Answer("Cancel");
    ExpectBlockingDialogue("Error: No save name given");
    ChooseFromMenu("Rename");

    for (const char* refused : {"taken", "no/such/folder"}) {
        AnswerRename(refused);
        ExpectBlockingDialogue("Error: Could not rename file");
        ChooseFromMenu("Rename");
    }
    EXPECT_EQ(FileText("Saves/taken.kgs"), "precious");

    // Keeping the same name is accepted and is not taken for a clash with another file.
    for (const char* accepted : {"first", "second"}) {
        AnswerRename(accepted);
        ChooseFromMenu("Rename");
        AwaitListing();
        EXPECT_THAT(TileNames(), ElementsAre(accepted));
    }
}

TEST_F(FileBrowser, DeletesOnlyWhenConfirmed)
{
    const std::string question = "Delete Save: Are you sure you want to delete lake.kgs?";
    PutFile("Saves/lake.kgs", SampleSaveFile());
    Open();
    AwaitListing();

    ExpectBlockingDialogue(question, "Cancel");
    ChooseFromMenu("Delete");
    EXPECT_THAT(outside.Directory().List("Saves"), ElementsAre("lake.kgs"));

    ExpectBlockingDialogue(question, "Confirm");
    ChooseFromMenu("Delete");
    AwaitListing();
    EXPECT_TRUE(outside.Directory().List("Saves").empty());
    EXPECT_TRUE(driver.Shows("No saves found"));
}

TEST_F(FileBrowser, CanBeLeftWhileItIsBusy)
{
    const std::string content = SampleSaveFile();
    for (int i = 0; i < 100; i++)
        PutFile("Saves/" + std::to_string(i) + ".kgs", content);

    Open();
    // Leaves at once, before any listing has been waited for; the second round leaves while
    // thumbnails are being made.
    driver.KeyDown(ui::key::Escape);
    EXPECT_TRUE(game.IsOnTop());

    Open();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Shows("Rendering thumbnails"); }));
    driver.Click(ui::Point(5, 5));
    EXPECT_TRUE(game.IsOnTop());
    // The work begun by the closed browser has to come to an end without reporting a choice.
    EXPECT_TRUE(SettleClient());
    EXPECT_FALSE(chosen);
}

} // namespace
