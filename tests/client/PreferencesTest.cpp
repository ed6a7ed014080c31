/*
 * Covers the preferences in two stages: Preferences objects built from JSON text, written out and
 * read again, and then the file that the running client keeps. The first tests fix how values are
 * stored, what a getter returns for a missing or mistyped value, and how damaged text is reported.
 * The last one restarts the client to see that settings and the session survive on disk.
 */
#include "client/Client.h"
#include "support/FreshClient.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Strips blanks inside strings as well, so expected texts must not contain any.
std::string Compact(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return text;
}

} // namespace

TEST(Preferences, WritesEachTypeInItsFormAndKeepsUnknownMembersInOrder)
{
    // "Renderer" starts as a plain true. Setting a member below it turns it into an object, which
    // keeps its place after "z".
    Preferences prefs(R"({"z": [1.5], "Renderer": true})");
    prefs.SetPrefInteger("Decoration.Red", 200);
    // Empty parts of a path are skipped, so this sets Decoration.Blue. Integers are stored as
    // hexadecimal text: 200 as "c8" and -1 as "ffffffff", which must read back as -1.
    prefs.SetPrefInteger(".Decoration..Blue.", -1);
    prefs.SetPrefUIntegerArray("Renderer.RenderModes", {1, 255});
    prefs.SetPrefBool("Fullscreen", true);
    // The byte FF is not valid UTF-8 and is written as the replacement character, EF BF BD.
    prefs.SetPrefStringArray("History", {"a\xFF"});
    EXPECT_EQ(Compact(prefs.FormatPrefs()), R"({"z":[1.5],"Renderer":{"RenderModes":["1","ff"]},)"
                                            R"("Decoration":{"Red":"c8","Blue":"ffffffff"},"Fullscreen":true,)"
                                            "\"History\":[\"a\xEF\xBF\xBD\"]}");

    const Preferences again(prefs.FormatPrefs());
    EXPECT_EQ(again.GetPrefInteger("Decoration.Blue", 0), -1);
    EXPECT_THAT(again.GetPrefUIntegerArray("Renderer.RenderModes"), ElementsAre(1, 255));
    EXPECT_TRUE(again.GetPrefBool("Fullscreen", false));
}

TEST(Preferences, TellsAMissingValueFromOneOfAnotherType)
{
    const Preferences prefs(R"({"Number": 2, "Text": "true", "List": ["a", 1, "xyz"], "User": {"ID": "7"}})");
    // A number has no members, so this counts as missing and gives the default. A string or
    // boolean getter that finds a value of another type gives "" or false instead, while the
    // integer getter falls back to its default.
    EXPECT_TRUE(prefs.GetPrefBool("Number.Below", true));
    EXPECT_FALSE(prefs.GetPrefBool("Text", true));
    EXPECT_EQ(prefs.GetPrefString("Missing", "default"), "default");
    EXPECT_EQ(prefs.GetPrefString("Number", "default"), "");
    EXPECT_EQ(prefs.GetPrefInteger("Number", 1), 1);
    EXPECT_THAT(prefs.GetPrefStringArray("List"), ElementsAre("a", "", "xyz"));
    // "a" is hexadecimal for 10; the number and the unreadable text each become 0, so the other
    // elements keep their positions.
    EXPECT_THAT(prefs.GetPrefUIntegerArray("List"), ElementsAre(10, 0, 0));
    EXPECT_THAT(prefs.GetPrefStringArray("Text"), IsEmpty());
    EXPECT_FALSE(prefs.GetPrefUser().IsLoggedIn());
}

TEST(Preferences, ReportsAMalformedFileAndStartsEmpty)
{
    // Half a million nested lists must be refused without exhausting the stack. An empty text also
    // starts empty but is not reported.
    const std::string deep = "{\"a\":" + std::string(500000, '[') + std::string(500000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"{", "[]", "{\"a\": 1e999}", deep, ""}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Compact(Preferences(text).FormatPrefs()), "{}");
        EXPECT_EQ(testing::internal::GetCapturedStderr().starts_with("Error: Could not read data from prefs: "),
                  !text.empty());
    }
    // Brackets inside a string are not nesting, and the escaped quote before them must not be
    // taken for the end of the string. The value read lacks the backslash, hence substr(1).
    const std::string brackets = "\\\"" + std::string(500, '[');
    EXPECT_EQ(Preferences("{\"a\": \"" + brackets + "\"}").GetPrefString("a", ""), brackets.substr(1));
}

TEST(Preferences, DoNotQuoteTheSessionOfADamagedFile)
{
    // The string is left open, broken by a raw line break, or followed by junk. Each message must
    // give the position without repeating the text around it.
    for (const char* ending : {"", "\n\"}}", "\" oops}}"}) {
        testing::internal::CaptureStderr();
        const Preferences prefs(std::string(R"({"User": {"SessionID": "secret)") + ending);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::AllOf(testing::HasSubstr("column"), testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(PreferenceFile, CarriesSettingsAndSessionToTheNextRunAndIsPrivate)
{
    using std::filesystem::perms;
    FreshClient client;
    // The file exists beforehand, so its permissions have to be narrowed on writing and not merely
    // chosen on creation.
    PutFile("quorva.pref", "{}");
    const User user{7, "ann", "id", "key", Elevation::Mod};
    Client::Instance().SetUser(user);
    Client::Instance().SetPrefInteger("Scale", 2);
    Client::Instance().SetPrefBool("version.update", true);
    client.Restart();

    EXPECT_EQ(std::filesystem::status("quorva.pref").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(Compact(FileText("quorva.pref")),
                HasSubstr(R"("User":{"ID":7,"SessionID":"id","SessionKey":"key","Username":"ann","Elevation":"Mod"})"));
    EXPECT_EQ(Client::Instance().GetUser(), user);
    EXPECT_EQ(Client::Instance().GetPrefInteger("Scale", 1), 2);
    // Set to true before the restart and read with true as the default, so false shows that the
    // client itself reset it.
    EXPECT_FALSE(Client::Instance().GetPrefBool("version.update", true));

    Client::Instance().SetUser({});
    EXPECT_TRUE(Client::Instance().WritePrefs());
    EXPECT_THAT(Compact(FileText("quorva.pref")), HasSubstr(R"("User":null)"));
}
