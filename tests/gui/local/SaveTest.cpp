/*
 * Takes the two save windows, one for local files and one for the server, from the form to the
 * stored result. WithContent fills a record with a showcase scene, and the Open of each fixture
 * passes a callback that notes what was saved. The tests compare that note with the file on disk
 * or with the server's own copy, and an untouched note shows that a refused or cancelled attempt
 * reported nothing.
 */
#include "ScreenTest.h"
#include "gui/save/LocalSaveActivity.h"
#include "gui/save/ServerSaveActivity.h"
#include "gui/toolkit/Checkbox.h"
#include "simulation/Simulation.h"
#include "support/Scenes.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A template because SaveFile and SaveInfo both take a game save in the same way. The record comes
// by value, so a temporary can be passed in and handed on.
template <class Record>
Record WithContent(Record record)
{
    const auto sim = std::make_unique<Simulation>();
    BuildShowcase(*sim);
    record.SetGameSave(sim->Save());
    return record;
}

class LocalSave : public ScreenTest<FreshClient> {
protected:
    LocalSaveActivity& Open(SaveFile file)
    {
        return ui::Open<LocalSaveActivity>(std::move(file), [this](const SaveFile& written) {
            saved.push_back(written.GetDisplayName() + " in " + written.GetFileName());
        });
    }

    std::vector<std::string> saved;
};

TEST_F(LocalSave, AsksForANameAndWritesTheFile)
{
    const SaveFile file = WithContent(SaveFile(""));
    const auto& window = Open(file);
    // The thumbnail arrives only after some frames, and the screenshot should include it.
    ASSERT_TRUE(driver.RunUntil([&] { return window.HasThumbnail(); }));
    // Typed without a click first, so the name box must have the focus when the window opens.
    driver.Type("Volcano");
    driver.Screenshot("save-local");

    Retype("");
    driver.Key(ui::key::Return);
    ExpectDialogue("Error: You must specify a filename.");

    driver.Click("[filename]");
    driver.Type("Volcano");
    driver.Key(ui::key::Return);
    // Exactly one entry, so the attempt with an empty name has not reached the callback.
    EXPECT_THAT(saved, ElementsAre("Volcano in Saves/Volcano.kgs"));
    EXPECT_EQ(Client::ReadFile("Saves/Volcano.kgs"), file.GetGameSave()->Encode());
    EXPECT_TRUE(game.IsOnTop());
}

TEST_F(LocalSave, OverwritesOnlyWhenConfirmed)
{
    const std::string question = "Overwrite file: Are you sure you wish to overwrite\nSaves/old.kgs";
    PutFile("Saves/old.kgs", "before");
    Open(WithContent(SaveFile("old")));

    driver.Click("Save");
    ExpectDialogue(question, "Cancel");
    EXPECT_EQ(FileText("Saves/old.kgs"), "before");

    // Works only because cancelling the question leaves the save window open.
    driver.Click("Save");
    ExpectDialogue(question, "Continue");
    // The old text does not begin this way, so the content must have been replaced.
    EXPECT_THAT(FileText("Saves/old.kgs"), StartsWith("VKD"));
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(LocalSave, AFailureKeepsTheWindowAndTheOldFile)
{
    // The name leads into a folder that does not exist, which makes the write fail.
    Open(WithContent(SaveFile("no/such/folder")));
    driver.Click("Save");
    ExpectDialogue("Error: Unable to write save file.");
    EXPECT_TRUE(driver.Shows("no/such/folder"));
    driver.Key(ui::key::Escape);

    PutFile("Saves/old.kgs", "before");
    // This record has no game save, so the attempt fails after the user has agreed to overwrite.
    // The old file must survive even then.
    Open(SaveFile("old"));
    driver.Click("Save");
    driver.Click("Continue");
    ExpectDialogue("Error: Unable to write save file.");
    EXPECT_EQ(FileText("Saves/old.kgs"), "before");
    EXPECT_TRUE(saved.empty());
}

class ServerSave : public ScreenTest<TestServer> {
protected:
    // Makes alice the current user: a save by her counts as her own, one by bob as somebody
    // else's.
    ServerSave() { outside.LogIn("alice"); }

    static SaveInfo PublishedBy(const std::string& author)
    {
        return WithContent(SaveInfo(77, 0, 0, 0, 0, author, "Volcano", "It erupts.", true, {}));
    }

    // The optional mode goes between the save and the callback. Without one the form opens; with
    // UploadNow the upload starts by itself.
    template <class... Mode>
    ServerSaveActivity& Open(SaveInfo save, Mode... mode)
    {
        return ui::Open<ServerSaveActivity>(std::move(save), mode..., [this](SaveInfo info) { uploaded = info; });
    }

    std::optional<SaveInfo> uploaded;
};

TEST_F(ServerSave, UploadsWhatTheFormSays)
{
    const auto& window = Open(PublishedBy("alice"));
    ASSERT_TRUE(driver.RunUntil([&] { return window.HasThumbnail(); }));
    driver.Frame();
    driver.Screenshot("save-server");
    EXPECT_TRUE(driver.Get<ui::Checkbox>("Publish").checked);

    driver.Click("[save name]");
    Retype("");
    driver.Click("Save");
    ExpectDialogue("Error: You must specify a save name.");

    driver.Click("[save name]");
    driver.Type("Etna");
    driver.Click("[save description]");
    // Six characters more than the 254 that are expected to be stored.
    Retype(std::string(260, 'i'));
    // The box was ticked for alice's own published save, so this click unpublishes it.
    driver.Click("Publish");
    driver.Click("Paused");
    driver.Click("Save");
    EXPECT_EQ(driver.DialogueText(), "Save ID: Saved Successfully!");

    ASSERT_TRUE(uploaded);
    const SaveInfo stored = Client::Instance().GetSave(uploaded->GetID(), 0).value();
    EXPECT_EQ(stored.GetName(), "Etna");
    EXPECT_EQ(stored.GetDescription(), std::string(254, 'i'));
    EXPECT_FALSE(stored.GetPublished());
    EXPECT_TRUE(GameSave(Client::Instance().GetSaveData(stored.GetID(), 0)).paused);
}

TEST_F(ServerSave, AsksBeforePublishingAnotherUsersSave)
{
    Open(PublishedBy("bob"));
    // Clear although the record says published, because the author is not the current user.
    EXPECT_FALSE(driver.Get<ui::Checkbox>("Publish").checked);
    driver.Click("Publish");
    driver.Click("Save");
    EXPECT_THAT(driver.DialogueText(), StartsWith("Publish: This save was created by bob, you're about"));
    driver.Click("Cancel");
    EXPECT_FALSE(uploaded);

    driver.Click("Save");
    driver.Click("Continue");
    ASSERT_TRUE(uploaded);
    // The uploaded copy belongs to the user who sent it and no longer to bob.
    EXPECT_EQ(uploaded->GetUserName(), "alice");
    EXPECT_TRUE(Client::Instance().GetSave(uploaded->GetID(), 0).value().GetPublished());
}

TEST_F(ServerSave, ShowsItsTextsWithHighlights)
{
    Open(PublishedBy("alice"));
    // The codes around each heading are part of the expected text, so a heading without its
    // highlight fails.
    for (const auto& [title, heading] : {std::pair("Save Uploading Rules", "\bt10. Don't make laggy saves.\bw"),
                                         std::pair("Publishing Info", "\btUnpublished saves\bw")}) {
        driver.Click(title);
        driver.Screenshot(title);
        EXPECT_THAT(driver.DialogueText(), HasSubstr(heading));
        driver.Click("Dismiss");
    }
}

TEST_F(ServerSave, UploadsAtOnceAndKeepsTheOldID)
{
    Open(PublishedBy("alice"), ServerSaveActivity::UploadNow{});
    // Draws without running a whole frame, which would also tick the client, so the window is
    // still up for the screenshot.
    driver.manager.Draw();
    driver.Screenshot("save-now");
    ASSERT_TRUE(driver.RunUntil([&] { return game.IsOnTop(); }));
    EXPECT_EQ(uploaded.value().GetID(), 77);

    int count = 0;
    Client::Instance().SearchSaves(0, 20, "Volcano", "date", "", count);
    // A single match shows that the upload did not add a second save under a new ID.
    EXPECT_EQ(count, 1);
}

TEST_F(ServerSave, ReportsAFailedUploadInEitherMode)
{
    Client::Instance().SetUser({});
    Open(PublishedBy("alice"));
    driver.Click("Save");
    ExpectDialogue("Error: Upload failed with error:\nNot authenticated");

    Open(PublishedBy("alice"), ServerSaveActivity::UploadNow{});
    ASSERT_TRUE(driver.RunUntil([&] { return !driver.DialogueText().empty(); }));
    ExpectDialogue("Error: Not authenticated");
    // Also proves that the form from the first half has closed, since it would otherwise lie above
    // the game.
    EXPECT_TRUE(game.IsOnTop());
    EXPECT_FALSE(uploaded);
}

} // namespace
