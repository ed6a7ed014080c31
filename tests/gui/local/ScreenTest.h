#pragma once

#include "client/Client.h"
#include "gui/tiles/SaveButton.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"
#include "support/UiDriver.h"

#include <gmock/gmock.h>

/// A user in front of an empty window, which stands in for the game screen. `Outside` is FreshClient or TestServer.
template <class Outside>
class ScreenTest : public testing::Test {
protected:
    ScreenTest()
    {
        driver.afterFrame = [] { Client::Instance().Tick(); };
        game.Show();
    }

    /// Expects a dialogue with that "title: message" on top, and presses one of its buttons.
    void ExpectDialogue(const std::string& text, std::string_view answer = "Dismiss")
    {
        EXPECT_EQ(driver.DialogueText(), text);
        driver.Click(answer);
    }

    /// The same for the next dialogue that blocks.
    void ExpectBlockingDialogue(const std::string& text, const std::string& answer = "Dismiss")
    {
        driver.Answer([this, text, answer] { ExpectDialogue(text, answer); });
    }

    /// Replaces the text of the box that has the focus.
    void Retype(std::string_view text)
    {
        driver.Key('a', UiDriver::Ctrl);
        driver.Key(ui::key::Backspace);
        driver.Type(text);
    }

    std::vector<ui::SaveButton*> Tiles() const { return driver.All<ui::SaveButton>(); }

    std::vector<std::string> TileNames() const
    {
        std::vector<std::string> names;
        for (const ui::SaveButton* tile : Tiles())
            names.push_back(tile->GetSaveFile()->GetDisplayName());
        return names;
    }

    void AwaitThumbnails()
    {
        EXPECT_TRUE(driver.RunUntil([&] { return std::ranges::all_of(Tiles(), &ui::SaveButton::HasThumbnail); }));
        driver.Frame();
    }

    Outside outside;
    UiDriver driver;
    ui::Window game{{0, 0}, ui::ScreenSize};
};

inline std::string SampleSaveFile()
{
    return std::string(AsText(SampleSave().Encode()));
}
