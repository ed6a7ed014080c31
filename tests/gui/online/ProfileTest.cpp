/*
 * Drives the profile window against a test server and checks what the owner and others get to see.
 * Alice is logged in from the start and it is her profile that Open shows throughout, so a test
 * changes the viewer by changing the login. Edit saves as the owner and waits for the reply, after
 * which a new Open has to fetch the profile back from the server.
 */
#include "OnlineTest.h"

#include "gui/profile/ProfileActivity.h"
#include "gui/toolkit/ScrollPanel.h"

namespace {

class ProfileTest : public OnlineTest {
protected:
    ProfileTest() { server.LogIn("alice"); }

    void Open()
    {
        ui::Open<ProfileActivity>("alice");
        Settle();
    }

    void Edit(std::string_view location, const std::string& biography)
    {
        Open();
        // The boxes are told apart by position: location first, biography second.
        FillIn(*driver.All<ui::Textbox>().at(0), location);
        driver.All<ui::Textbox>().at(1)->SetText(biography);
        driver.Frame();
        driver.Screenshot("profile-own");
        driver.Click("Save");
        Settle();
    }
};

TEST_F(ProfileTest, OthersSeeWhatTheOwnerHasSaved)
{
    Edit("The beach", "I build volcanoes.");
    EXPECT_TRUE(game.IsOnTop());

    server.LogIn("bob");
    Open();
    driver.Screenshot("profile-other");
    EXPECT_TRUE(driver.Find("The beach") && driver.Find("I build volcanoes."));
    EXPECT_FALSE(driver.Find("Save") || driver.Find("Edit Avatar"));
    EXPECT_THAT(driver.All<ui::Textbox>(), IsEmpty());
    EXPECT_THAT(driver.All<ui::ScrollPanel>(), IsEmpty());
}

TEST_F(ProfileTest, ALongBiographyScrollsAndAnEmptyFieldSaysSo)
{
    std::string biography;
    for (int i = 0; i < 40; i++)
        biography += "Sand is all I think about. ";
    Edit("", biography);
    // A visitor's view is wanted here, with the placeholder and the scroll panel in place of the
    // owner's text boxes.
    LogOut();
    Open();
    driver.Screenshot("profile-long");
    EXPECT_TRUE(driver.Find("\bg(no location)"));
    EXPECT_THAT(driver.All<ui::ScrollPanel>().at(0)->GetComponents(), ElementsAre(driver.Find(biography)));
    driver.Click("Close");
    EXPECT_TRUE(game.IsOnTop());
}

TEST_F(ProfileTest, StaysOpenUntilClosedWhenTheServerIsDown)
{
    Open();
    driver.Click("Edit Avatar");
    EXPECT_THAT(driver.openedUris, ElementsAre("http://" + server.Host() + "/Relicta/Profile/Avatar.html"));
    server.Stop();
    // This save cannot succeed. The window must still obey Close afterwards.
    driver.Click("Save");
    Settle();
    EXPECT_FALSE(IsEnabled("Saving..."));
    driver.Click("Close");

    // Saving a profile that never arrived would wipe it.
    Open();
    driver.Click("Save");
    EXPECT_TRUE(IsEnabled("Save"));
    driver.Click("Close");
    EXPECT_TRUE(game.IsOnTop());
}

} // namespace
