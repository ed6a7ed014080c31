/*
 * Tests the window that adds and removes tags of one save, comparing the save held by the fixture
 * with the server's copy. Each Open builds a new controller for the current login around that same
 * save, so a change made in the window shows in it directly.
 */
#include "OnlineTest.h"

#include "gui/tags/TagsController.h"

namespace {

class TagsTest : public OnlineTest {
protected:
    void Open()
    {
        tags = ui::MakeOwned<TagsController>([this] { closings++; }, save);
        tags->Show();
        driver.Frame();
    }

    ui::Textbox& Field() { return driver.Get<ui::Textbox>("[new tag]"); }

    void Enter(std::string_view tag)
    {
        FillIn(Field(), tag);
        driver.Key(ui::key::Return);
    }

    // The order of these members matters: the upload needs the login before it, and the
    // controller, declared last, is destroyed before the save it works on.
    const User author = server.LogIn("alice");
    SaveInfo save = OnServer(server.Upload("Volcano"));
    int closings = 0;
    ui::Owned<TagsController> tags;
};

TEST_F(TagsTest, ChangesTheTagsOnTheServerAndInTheOpenSave)
{
    Open();
    // A refused tag stays in the field for correction, while an accepted one clears it.
    Enter("hot");
    EXPECT_EQ(Dismiss(), "Tag not long enough: Must be at least 4 letters");
    EXPECT_EQ(Field().GetText(), "hot");
    Enter("lava");
    FillIn(Field(), "mountain");
    driver.Click("Add");
    driver.Screenshot("tags");
    EXPECT_THAT(save.GetTags(), ElementsAre("lava", "mountain"));
    EXPECT_EQ(Field().GetText(), "");

    // Both tags have such a button; the first found belongs to "lava".
    driver.Click(*ButtonWith(Icon::Delete));
    EXPECT_FALSE(driver.Find("lava"));
    EXPECT_THAT(OnServer(save.GetID()).GetTags(), ElementsAre("mountain"));
    driver.Key(ui::key::Escape);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(game.IsOnTop());
}

TEST_F(TagsTest, OnlyTheAuthorAndTheStaffMayRemove)
{
    // Setting the tags on the local copy is enough, as this test looks only at which buttons
    // appear.
    save.SetTags({"lava"});
    server.PutDataFile("moderators.txt", "mod\n");
    for (const auto& [name, mayRemove] : {std::pair{"bob", false}, {"mod", true}}) {
        server.LogIn(name);
        Open();
        EXPECT_EQ(ButtonWith(Icon::Delete) != nullptr, mayRemove) << name;
        EXPECT_TRUE(IsEnabled("Add"));
    }

    LogOut();
    Open();
    EXPECT_FALSE(ButtonWith(Icon::Delete));
    EXPECT_FALSE(IsEnabled("Add"));
    // Return in the field gets past the disabled button, so the refusal has to come from the
    // request itself.
    Enter("rock");
    EXPECT_EQ(Dismiss(), "Could not add tag: Not authenticated");
}

TEST_F(TagsTest, KeepsTheTagsWhenTheServerIsDown)
{
    save.SetTags({"lava"});
    server.Stop();
    Open();
    Enter("rock");
    EXPECT_THAT(Dismiss(), StartsWith("Could not add tag: "));
    driver.Click(*ButtonWith(Icon::Delete));
    EXPECT_THAT(Dismiss(), StartsWith("Could not remove tag: "));
    // The local tags follow the server's answer: neither the failed addition nor the failed
    // removal may leave a trace.
    EXPECT_THAT(save.GetTags(), ElementsAre("lava"));
    driver.Click("Close");
    EXPECT_TRUE(game.IsOnTop());
}

} // namespace
