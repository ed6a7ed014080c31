#pragma once

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Textbox.h"
#include "support/TestServer.h"
#include "support/UiDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A server, a client that is ticked with every frame, and an empty window in place of the game screen.
class OnlineTest : public testing::Test {
protected:
    OnlineTest()
    {
        driver.afterFrame = [] { Client::Instance().Tick(); };
        game.Show();
    }

    static Client& GetClient() { return Client::Instance(); }
    static void LogOut() { GetClient().SetUser({}); }

    /// The save as the server describes it to the logged-in user.
    static SaveInfo OnServer(int saveID) { return GetClient().GetSave(saveID, 0).value(); }

    /// Runs frames until the broker has answered everything, and what the answers have made the screen ask for.
    void Settle()
    {
        for (int round = 0; round < 2; round++) {
            driver.Frame(2);
            ASSERT_TRUE(driver.RunUntil([] { return RequestBroker::Instance().IsIdle(); }));
        }
        driver.Frame();
    }

    /// The text of the dialogue on top, which is then closed.
    std::string Dismiss()
    {
        const std::string text = driver.DialogueText();
        if (!text.empty())
            driver.Key(ui::key::Escape);
        return text;
    }

    void FillIn(ui::Textbox& box, std::string_view text)
    {
        driver.Click(box);
        box.SelectAll();
        driver.Type(text);
    }

    /// On the login screen.
    void SignIn(std::string_view name, std::string_view password = "secret")
    {
        FillIn(driver.Get<ui::Textbox>("[username]"), name);
        FillIn(driver.Get<ui::Textbox>("[password]"), password);
        driver.Key(ui::key::Return);
    }

    bool IsEnabled(std::string_view button) const { return driver.Get<ui::Button>(button).enabled; }

    /// The button that shows this icon; null when there is none.
    ui::Button* ButtonWith(Icon icon) const
    {
        for (ui::Button* button : driver.All<ui::Button>())
            if (button->appearance.icon == icon)
                return button;
        return nullptr;
    }

    TestServer server;
    UiDriver driver;
    ui::Window game{{0, 0}, ui::ScreenSize};
};
