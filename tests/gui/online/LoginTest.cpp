/*
 * Tests the login screen against a test server: signing in and out, failed attempts and a banned
 * user. Open replaces the screen and draws one frame, and UserName asks the client, not the
 * screen, who is signed in.
 */
#include "OnlineTest.h"

#include "gui/login/LoginController.h"

namespace {

class LoginTest : public OnlineTest {
protected:
    void Open()
    {
        login = ui::MakeOwned<LoginController>();
        login->Show();
        driver.Frame();
    }

    static std::string UserName() { return GetClient().GetUser().username; }

    ui::Owned<LoginController> login;
};

TEST_F(LoginTest, SignsInFromTheKeyboardAndOutWithTheButton)
{
    Open();
    driver.Type("alice");
    driver.Key(ui::key::Tab);
    driver.Type("secret");
    EXPECT_THAT(driver.Get<ui::Textbox>("[password]").GetDisplayText(), Not(HasSubstr("secret")));
    driver.Screenshot("login");
    driver.Key(ui::key::Return);
    EXPECT_TRUE(login->HasExited());
    EXPECT_TRUE(game.IsOnTop());
    EXPECT_EQ(UserName(), "alice");

    Open();
    // The reopened screen already holds the name of the current user.
    EXPECT_EQ(driver.Get<ui::Textbox>("[username]").GetText(), "alice");
    driver.Click("Sign Out");
    EXPECT_TRUE(game.IsOnTop());
    EXPECT_FALSE(GetClient().GetUser().IsLoggedIn());
}

TEST_F(LoginTest, AFailureMakesRoomForOneStatusAndEscapeKeepsTheUser)
{
    server.LogIn("alice");
    Open();
    const ui::Window& window = login->GetView();
    SignIn("alice", "wrong");
    SignIn("alice", "wrong again");
    EXPECT_TRUE(driver.Shows("Error: "));
    driver.Frame(30);
    // The last label is the status. Its height enters the window's just once, even after two
    // failures.
    const ui::Label& status = *driver.All<ui::Label>().back();
    EXPECT_EQ(window.size.y, 87 + status.size.y + 2);
    EXPECT_EQ(driver.Get("Sign in").position.y, window.size.y - 17);

    server.Stop();
    driver.Click("Sign in");
    // Read through the same reference, so the label must have been reused and not replaced.
    EXPECT_EQ(status.GetText(), "Error: Internal Client Error");
    driver.Key(ui::key::Escape);
    EXPECT_TRUE(game.IsOnTop());
    // Failed attempts and Escape leave the earlier login in force.
    EXPECT_EQ(UserName(), "alice");
}

TEST_F(LoginTest, ABannedUserIsToldWhereToReadTheReason)
{
    server.LogIn("mallory");
    server.PutDataFile("banned.txt", "mallory\n");
    Open();
    SignIn("mallory");
    EXPECT_TRUE(driver.Shows(". Login at http://quorva.example in order to see the full ban reason. Ban expires in"));
    driver.Frame(30);
    driver.Screenshot("login-banned");
}

} // namespace
