/*
 * Tests the save preview against a test server: its details, comments, favourites, reports and the
 * ways in which it closes. The fixture uploads one save as alice before the test body runs; a test
 * then adds comments or switches users, and calls Open, which waits for the requests to be
 * answered. On closing, the callback counts and copies the save to open, if there is one, so that
 * closing and opening can be told apart. Another test checks the vote bars alone, by counting
 * pixels.
 */
#include "OnlineTest.h"

#include "gui/preview/CommentList.h"
#include "gui/preview/PreviewController.h"
#include "gui/profile/ProfileActivity.h"
#include "gui/tiles/AvatarButton.h"
#include "simulation/save/GameSave.h"

#include <climits>
#include <filesystem>

namespace {

class PreviewTest : public OnlineTest {
protected:
    void Open(bool instantOpen = false)
    {
        preview = ui::MakeOwned<PreviewController>(id, 0, instantOpen, [this] {
            closings++;
            // Null when the preview closes without a save to open, which leaves the optional
            // empty.
            if (const SaveInfo* save = preview->GetSaveToOpen())
                opened = *save;
        });
        preview->Show();
        Settle();
    }

    void Comment(const std::string& text) const { ASSERT_EQ(GetClient().AddComment(id, text), RequestOkay); }
    ui::Textbox& CommentBox() const { return *driver.All<ui::Textbox>().at(0); }
    CommentList& Comments() const { return *driver.All<CommentList>().at(0); }

    /// The colour of the name above a comment.
    ui::Colour NameColourOf(std::string_view comment) const
    {
        const std::vector<ui::Label*> labels = driver.All<ui::Label>();
        // The name's label comes directly before the comment's in the driver's list, hence the
        // step back by one.
        return std::ranges::find(labels, &driver.Get<ui::Label>(comment))[-1]->textColour;
    }

    /// Overwrites the save's data on the server, or without a content removes it.
    void SpoilData(const char* content) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(server.DataPath("saves")))
            if (entry.path().extension() == ".kgs")
                content ? PutFile(entry.path(), content) : void(std::filesystem::remove(entry));
    }

    void ExpectClosedWithNothingOpened() const
    {
        EXPECT_TRUE(game.IsOnTop());
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(opened);
    }

    // Declared before the ID, because the upload that yields it needs alice to be logged in.
    const User author = server.LogIn("alice");
    const int id = server.Upload("Volcano", true, "A heap of dust on a floor of metal. Light it and stand well back.");
    int closings = 0;
    std::optional<SaveInfo> opened;
    ui::Owned<PreviewController> preview;
};

TEST_F(PreviewTest, ShowsTheSaveWithItsCommentsAndOpensIt)
{
    Comment("Thanks for looking");
    server.LogIn("bob");
    ASSERT_EQ(GetClient().VoteSave(id, 1), RequestOkay);
    Comment("How did you get the slopes so even? Mine always slump to one side.");
    server.LogIn("carol");
    Comment("Lovely");
    Open();
    driver.Screenshot("preview");
    EXPECT_TRUE(driver.Find("Volcano") && driver.Find("\bgViews:\bw 1") && driver.Find("Page 1 of 1"));
    EXPECT_TRUE(driver.Shows("\bwalice \bgDate:\bw "));
    // Carol is logged in, so her own comment has the yellow name, while alice's is red as the
    // author of the save.
    EXPECT_EQ(NameColourOf("Lovely"), ui::Colour(255, 255, 100));
    EXPECT_EQ(NameColourOf("Thanks for looking"), ui::Colour(255, 100, 100));

    driver.Click(driver.Get<ui::Button>(std::to_string(id)));
    EXPECT_EQ(driver.clipboard, std::to_string(id));
    driver.Click("Open in browser");
    EXPECT_THAT(driver.openedUris, ElementsAre("http://" + server.Host() + "/Relicta/Browse/View.html?ID=1"));
    // The author's avatar comes first, then those of the comments from the newest on: carol at 1
    // and bob at 2.
    driver.Click(*driver.All<ui::AvatarButton>().at(2));
    Settle();
    EXPECT_TRUE(driver.Top<ProfileActivity>() && driver.Find("bob"));
    driver.Click("Close");

    driver.Key(ui::key::Return);
    EXPECT_TRUE(game.IsOnTop());
    ASSERT_TRUE(opened && opened->GetGameSave());
    // The particles can be counted only after unpacking.
    opened->GetGameSave()->Unpack();
    EXPECT_EQ(opened->GetGameSave()->particles.size(), SampleSave().particles.size());
}

TEST_F(PreviewTest, MakesDoWithoutAvatars)
{
    Comment("Thanks for looking");
    GetClient().SetPrefBool("ShowAvatars", false);
    LogOut();
    Open();
    driver.Screenshot("preview-no-avatars");
    EXPECT_THAT(driver.All<ui::AvatarButton>(), IsEmpty());
    EXPECT_TRUE(driver.Shows("\bgAuthor:\bw alice"));
    // Without avatars the texts move to the left edge.
    EXPECT_EQ(driver.Get("Volcano").position.x, 5);
    EXPECT_EQ(driver.Get("Thanks for looking").position.x, 5);
    driver.Click({2, 2});
    ExpectClosedWithNothingOpened();
}

TEST_F(PreviewTest, LogsInToCommentInABoxThatGrows)
{
    LogOut();
    Open();
    EXPECT_FALSE(IsEnabled("Fav") || IsEnabled("Report"));
    driver.Click("Login to comment");
    SignIn("alice");

    FillIn(CommentBox(), "Hm.");
    driver.Click("Submit");
    EXPECT_EQ(Dismiss(), "Error: Comment is too short");
    EXPECT_EQ(CommentBox().GetText(), "Hm.");

    const std::string comment = "This takes more than one line of the box";
    FillIn(CommentBox(), comment);
    driver.Key(ui::key::Return);
    // Read before the box has finished gliding up, for the comparison with its final place below.
    const int glidingY = CommentBox().position.y;
    driver.Frame(40);
    driver.Screenshot("preview-long-comment");
    // The box ends at y = 292 with a height of 29, and the list of comments gives way to it with a
    // height of 291.
    EXPECT_EQ(CommentBox().position, ui::Point(310, 342 - 24 - 26));
    EXPECT_EQ(CommentBox().size, ui::Point(202, 24 + 5));
    EXPECT_GT(glidingY, CommentBox().position.y);
    EXPECT_EQ(Comments().size.y, 342 - 24 - 27);

    driver.Click("Submit");
    Settle();
    driver.Frame(40);
    EXPECT_EQ(NameColourOf(comment), ui::Colour(255, 255, 100));
    EXPECT_EQ(CommentBox().GetText(), "");
    // Back to the size for a single line once the comment has been sent.
    EXPECT_EQ(CommentBox().size, ui::Point(162, 17));
    // A box that has sent a comment asks for the next one in lower case.
    EXPECT_TRUE(driver.Find("Add comment") && IsEnabled("Submit"));
}

TEST_F(PreviewTest, ScrollsFromOnePageOfCommentsToTheNextAndBack)
{
    // Twenty comments fit on a page and the newest come first, so the first page shows 21 down to
    // 2 and the second only number 1.
    for (int i = 1; i <= 21; i++)
        Comment("Comment " + std::to_string(i));
    Open();
    const ui::Point overList = UiDriver::CentreOf(Comments());
    // However far it turns, the wheel stops at the bottom of the page before it may go on to the
    // next.
    driver.Wheel(overList, -10);
    EXPECT_TRUE(driver.Find("Page 1 of 2") && !driver.Find("Comment 1"));
    ASSERT_TRUE(driver.RunUntil([&] { return Comments().GetScrollLimit() == CommentList::Limit::Bottom; }));
    driver.Screenshot("preview-scrolled");

    // At the bottom already, so this turn loads the next page.
    driver.Wheel(overList, -3);
    Settle();
    EXPECT_TRUE(driver.Find("Page 2 of 2") && driver.Find("Comment 1") && !driver.Find("Comment 2"));

    driver.Wheel(overList, 1);
    Settle();
    EXPECT_TRUE(driver.Find("Page 1 of 2") && driver.Find("Comment 2"));
    // Going back lands at the end of the first page, where the reader left it.
    EXPECT_EQ(Comments().GetScrollLimit(), CommentList::Limit::Bottom);
}

TEST_F(PreviewTest, FavouritesAndReports)
{
    Open();
    driver.Click("Fav");
    EXPECT_TRUE(OnServer(id).favourite);
    driver.Click("Unfav");
    EXPECT_FALSE(OnServer(id).favourite);

    driver.Click("Report");
    FillIn(driver.Get<ui::Textbox>("[reason]"), "Stolen from me");
    driver.Screenshot("preview-report");
    driver.Click("Okay");
    EXPECT_EQ(Dismiss(), "Information: Report submitted");
    EXPECT_THAT(FileText(server.DataPath("database.json")), HasSubstr("Stolen from me"));
    ExpectClosedWithNothingOpened();
}

TEST_F(PreviewTest, LosesNothingWhenTheServerGoesDown)
{
    Open();
    // Stopped only after the preview has loaded, so each action below fails on its own request.
    server.Stop();
    FillIn(CommentBox(), "Nice");
    driver.Click("Submit");
    EXPECT_EQ(Dismiss(), "Error Submitting comment: Internal Client Error");
    // The text stays in the box, so that the user can send it again.
    EXPECT_EQ(CommentBox().GetText(), "Nice");
    driver.Click("Fav");
    EXPECT_EQ(Dismiss(), "Error: Error, could not fav. the save, are you logged in?");
    EXPECT_TRUE(driver.Find("Fav"));
    driver.Click("Report");
    driver.Click("Okay");
    EXPECT_EQ(Dismiss(), "Error: Unable file report");
    driver.Key(ui::key::Escape);
    ExpectClosedWithNothingOpened();
}

TEST_F(PreviewTest, DoesNotOpenASaveWhoseDataIsCorrupt)
{
    // Spoiled before opening, since the preview fetches the data as soon as it is shown.
    SpoilData("not a save at all");
    Open(true);
    EXPECT_EQ(Dismiss(), "Error: Save file corrupt or from newer version");
    ExpectClosedWithNothingOpened();
}

TEST_F(PreviewTest, DoesNotOpenASaveWhoseDataNeverArrives)
{
    SpoilData(nullptr);
    Open(true);
    driver.Screenshot("preview-loading");
    // With the data missing the preview neither opens the save nor closes by itself; it waits for
    // the user.
    EXPECT_EQ(closings, 0);
    driver.Key(ui::key::Escape);
    ExpectClosedWithNothingOpened();
}

TEST(VoteBarsTest, ScaleToTheLargerCount)
{
    struct Case {
        int up, down, upLength, downLength;
    };
    // The larger count gets the full length of 50, but counts below ten are measured against ten:
    // 5 gives 25. Beside 1000, a count of 10 would be half a pixel and vanishes, and a negative
    // count draws nothing.
    for (const Case& c : {Case{5, 0, 25, 0}, {10, 20, 25, 50}, {1000, 10, 50, 0}, {INT_MAX, INT_MIN, 50, 0}}) {
        UiDriver driver;
        VoteBars(c.up, c.down).Draw({0, 0});
        // A bar is three pixels high, hence the factor.
        EXPECT_EQ(std::ranges::count(driver.graphics.Pixels(), MakePixel(57, 187, 57)), 3 * c.upLength) << c.up;
        EXPECT_EQ(std::ranges::count(driver.graphics.Pixels(), MakePixel(187, 57, 57)), 3 * c.downLength) << c.up;
    }
}

} // namespace
