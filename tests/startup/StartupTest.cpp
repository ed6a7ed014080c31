/*
 * Checks what happens between the command line and the first screen: how words become arguments,
 * how arguments and stored preferences combine into settings, and how a save is opened from a file
 * or a link. The opening tests drive a real game fixture and judge it by its dialogue text, by the
 * names it shows and by how much QX_METL is on the field. The last one compares pixels of the
 * notice that appears while a link loads.
 */
#include "client/Client.h"
#include "gui/toolkit/Drawing.h"
#include "simulation/save/GameSave.h"
#include "startup/CommandLine.h"
#include "startup/StartupSaves.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string Parsed(std::vector<const char*> words)
{
    const Arguments a = ReadArguments(words);
    return a.scale + "|" + a.proxy + "|" + (a.kiosk ? "kiosk" : "") + "|" + a.open + "|" + a.ddir + "|" + a.qxsave;
}

} // namespace

TEST(CommandLine, Syntax)
{
    // The later scale wins, the proxy keeps its own colon, and words that mean nothing here are
    // passed over.
    EXPECT_EQ(Parsed({"nohud", "scale:1", "scale:2", "proxy:host:80", "kioskmode", "sound"}), "2|host:80|kiosk|||");
    // The word after open or ddir is its value even if it is a keyword itself. The last open has
    // no word after it and leaves the first value standing.
    EXPECT_EQ(Parsed({"open", "kiosk", "ddir", "open", "open"}), "|||kiosk|open|");
    // Nothing after the link is read, so kiosk and ddir stay empty.
    EXPECT_EQ(Parsed({"qxsave", "qxsave:1", "kiosk", "ddir", "x"}), "|||||qxsave:1");
    EXPECT_EQ(Parsed({"opens", "x", "qxsave"}), "|||||");
}

TEST(CommandLine, ArgumentsOverrideAndReplaceThePreferences)
{
    Preferences preferences("{}");
    EXPECT_EQ(ApplyArguments({}, preferences).scale, 1);

    ApplyArguments({.scale = "3x", .proxy = "host:80", .kiosk = true}, preferences);
    // Empty arguments show what the call before has stored, with "3x" read as 3.
    const StartupSettings kept = ApplyArguments({}, preferences);
    EXPECT_EQ(kept.scale, 3);
    EXPECT_EQ(kept.proxy, "host:80");
    EXPECT_TRUE(kept.fullscreen);

    EXPECT_EQ(ApplyArguments({.proxy = "false"}, preferences).proxy, "");
    // The proxy is stored as empty, not removed, or else the fallback "unset" would come back.
    EXPECT_EQ(preferences.GetPrefString("Proxy", "unset"), "");
}

TEST(StartupSaves, File)
{
    FreshClient client;
    GameFixture game;
    PutFile("empty", "");
    PutFile("bad", "This is no save.");
    for (const auto& [path, error] : {std::pair{"missing", "Error: Could not open file"},
                                      {"empty", "Error: Could not read file"},
                                      {".", "Error: Could not read file"},
                                      {"bad", "Error: Could not open save file:\nInvalid save format"}}) {
        OpenSaveFile(game.controller, path);
        EXPECT_EQ(game.DialogueText(), error);
        // Closes the dialogue, so that the next path is judged by its own.
        game.Key(ui::key::Return);
    }

    ASSERT_EQ(Client::WriteFile(SampleSave().Encode(), "good"), 0);
    OpenSaveFile(game.controller, "good");
    EXPECT_TRUE(game.Find("good"));
    EXPECT_GT(game.Count(QX_METL), 0);
}

TEST(StartupSaves, Link)
{
    TestServer server;
    GameFixture game;
    server.LogIn("alice");
    const std::string id = std::to_string(server.Upload("Heap"));
    int notices = 0;
    const auto open = [&](const std::string& link) {
        OpenSaveLink(game.controller, link, [&] { notices++; });
        return game.DialogueText();
    };

    for (const std::string& link : {"qxsave:#" + id, "qxsave:x" + id, "qxsave:" + id + "999"}) {
        EXPECT_EQ(open(link), "Error: Invalid save link") << link;
        game.Key(ui::key::Return);
    }
    // A bare number without the prefix raises no error but loads nothing either.
    EXPECT_EQ(open(id), "");
    EXPECT_EQ(game.Count(QX_METL), 0);

    EXPECT_EQ(open("qxsave:" + id + "#comments"), "");
    EXPECT_TRUE(game.Find("Heap"));
    EXPECT_GT(game.Count(QX_METL), 0);

    // Known to the server, but with content that cannot be read.
    const std::string spoilt = std::to_string(server.Upload("Spoilt"));
    // The underscore matters: without it, id 2 would also match the files of id 21.
    for (const auto& entry : std::filesystem::directory_iterator(server.DataPath("saves")))
        if (const std::string name = entry.path().filename(); name.starts_with(spoilt + "_") && name.ends_with(".kgs"))
            PutFile(entry.path().string(), "This is no save.");
    EXPECT_EQ(open("qxsave:" + spoilt), "Error: Invalid save link");
    game.Key(ui::key::Return);
    EXPECT_TRUE(game.Find("Heap"));
    // One notice for each of the six calls: three bad links, the bare number, the good link and
    // the spoilt save.
    EXPECT_EQ(notices, 6);
}

TEST(StartupSaves, TheNoticeOfALinkIsShownBeforeAnythingIsFetched)
{
    FreshClient client;
    GameFixture game;
    Graphics& screen = ui::Screen();
    screen.FillRect(0, 0, ScreenWidth, ScreenHeight, 255, 255, 255, 255);
    std::vector<Pixel> shown;
    OpenSaveLink(game.controller, "abc", [&] { shown.assign(screen.Pixels().begin(), screen.Pixels().end()); });
    // Also proves that the notice was called, since the copy would otherwise be empty and the
    // lookups below out of range.
    ASSERT_EQ(shown.size(), std::size_t(ScreenWidth * ScreenHeight));
    const auto at = [&](int x, int y) { return shown[std::size_t(y * ScreenWidth + x)]; };

    // A box of 202 x 52 around the middle (314, 212), black at 210 over white, in an outline of white at 180.
    constexpr Pixel White = 0xFFFFFF, Shade = 0x2C2C2C, Outline = 0xC0C0C0;
    // Black at 210 leaves about 45 of the white's 255, here 44 (0x2C). White at 180 over that
    // gives 44 + 211 * 180 / 255, about 192 (0xC0). The points go in pairs from opposite corners,
    // from outside the box inwards.
    for (const auto& [x, y, colour] : {std::tuple{212, 185, White},
                                       {213, 186, Shade},
                                       {414, 237, Shade},
                                       {415, 238, White},
                                       {214, 187, Outline},
                                       {413, 236, Outline},
                                       {215, 188, Shade},
                                       {412, 235, Shade}})
        EXPECT_EQ(at(x, y), colour) << x << "," << y;

    // The text in the information colour, centred, its top five rows above the middle.
    const int left = ScreenWidth / 2 - Graphics::TextWidth("Loading save...") / 2;
    int textLeft = ScreenWidth, textTop = ScreenHeight, textBottom = 0, fullStrength = 0;
    for (int y = 188; y < 236; y++) {
        for (int x = 215; x < 413; x++) {
            // The box and its outline are grey, with blue equal to red, so only pixels of the text
            // get past this.
            if (BlueOf(at(x, y)) <= RedOf(at(x, y)))
                continue;
            fullStrength += at(x, y) == 0x8C8CFF;
            textLeft = std::min(textLeft, x);
            textTop = std::min(textTop, y);
            textBottom = std::max(textBottom, y);
        }
    }
    EXPECT_GT(fullStrength, 0);
    // The first letter may start up to two columns late.
    EXPECT_GE(textLeft, left);
    EXPECT_LT(textLeft, left + 3);
    EXPECT_GE(textTop, ScreenHeight / 2 - 5);
    EXPECT_LT(textBottom, ScreenHeight / 2 + 5);
    EXPECT_EQ(game.DialogueText(), "");
}
