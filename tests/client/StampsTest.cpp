/*
 * Exercises the stamp store against real files, together with the index format it keeps on disk
 * and the directory search of LocalFiles. Relative paths such as stamps/stamps.def resolve in a
 * scratch directory that the fixture creates before the store. Tests act through the store's calls
 * and then compare both its listing and the files; a second store that reads the index plays the
 * next run of the program.
 */
#include "client/LocalFiles.h"
#include "client/StampIndex.h"
#include "client/StampStore.h"
#include "common/Text.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class Stamps : public testing::Test {
protected:
    std::vector<std::string> Listed() const { return stamps.GetStamps(0, stamps.GetStampCount()); }

    ScratchDirectory directory;
    StampStore stamps;
};

} // namespace

TEST(StampIndex, PadsAndCutsRecords)
{
    // Records are ten bytes wide: "abc" is filled up with seven zero bytes and the
    // twelve-character ID loses its last two. One more zero byte closes the list.
    EXPECT_EQ(FormatStampIndex({"abc", "0123456789ab"}), "abc\0\0\0\0\0\0\0"s + "0123456789\0"s);
    // An ID ends at its first zero byte, so the x in the tenth place is dropped. A last record
    // that is too short still counts.
    EXPECT_THAT(ParseStampIndex("abc\0\0\0\0\0\0x0123456789cut"s), ElementsAre("abc", "0123456789", "cut"));
    // A record that starts with a zero byte ends the list, whatever follows it.
    EXPECT_THAT(ParseStampIndex("0123456789\0after the end"s), ElementsAre("0123456789"));
}

TEST_F(Stamps, AreKeptMostRecentFirstAcrossRuns)
{
    // The declarators are evaluated in order, so the sample is added first. Its ID ends in 00; a
    // second stamp in the same second needs a higher suffix, and one in a later second has higher
    // leading digits.
    const std::string older = stamps.AddStamp(SampleSave()), newer = stamps.AddStamp(GameSave(1, 2));
    EXPECT_THAT(older, testing::MatchesRegex("[0-9a-f]{8}00"));
    EXPECT_GT(newer, older);
    EXPECT_EQ(FileText("stamps/stamps.def"), newer + older + '\0');
    EXPECT_EQ(stamps.GetStamp(older)->GetGameSave()->blockWidth, 16);

    stamps.MoveStampToFront(older);
    StampStore nextRun;
    nextRun.ReadStampsIndex();
    EXPECT_THAT(nextRun.GetStamps(0, 5), ElementsAre(older, newer));
    EXPECT_THAT(nextRun.GetStamps(1, INT_MAX), ElementsAre(newer));
    // Positions -1 and 0 are asked for, and only the second exists.
    EXPECT_THAT(nextRun.GetStamps(-1, 2), ElementsAre(older));
    EXPECT_THAT(nextRun.GetStamps(2, 1), IsEmpty());

    nextRun.DeleteStamp(older);
    EXPECT_THAT(directory.List("stamps"), ElementsAre(newer + ".stm", "stamps.def"));
    EXPECT_EQ(FileText("stamps/stamps.def"), newer + '\0');
}

TEST_F(Stamps, NeverTakeTheIdOfAnExistingFile)
{
    const long now = std::time(nullptr);
    // Takes the suffix 00 for each of the next 120 seconds, so the outcome does not depend on the
    // second in which the stamp is added.
    for (long second = now; second < now + 120; second++)
        PutFile(Format("stamps/%08lx00.stm", second), "of an earlier run");
    EXPECT_THAT(stamps.AddStamp(GameSave(1, 1)), testing::EndsWith("01"));
}

TEST_F(Stamps, AreNotListedWhenTheyCannotBeWritten)
{
    PutFile("stamps", "a file in the folder's place");
    EXPECT_EQ(stamps.AddStamp(GameSave(1, 1)), "");
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(Stamps, StayListedWhileTheirFileCannotBeRemoved)
{
    PutFile("stamps/stuck.stm/inside", "a folder with content resists removal, whoever runs the test");
    for (const char* stampID : {"stuck", "gone"}) {
        // Moving an unlisted ID to the front lists it, which DeleteStamp needs before it acts.
        stamps.MoveStampToFront(stampID);
        stamps.DeleteStamp(stampID);
    }
    EXPECT_THAT(Listed(), ElementsAre("stuck"));
}

TEST_F(Stamps, AreFoundByPathTooAndMayBeDamaged)
{
    PutFile("elsewhere.kgs", std::string(AsText(SampleSave().Encode())));
    PutFile("stamps/0000000000.stm", "this is not a save at all");

    const SaveFile file = stamps.GetStamp("elsewhere.kgs").value(), copy = file;
    EXPECT_EQ(file.GetDisplayName(), "elsewhere.kgs");
    EXPECT_NE(copy.GetGameSave(), file.GetGameSave());
    EXPECT_EQ(copy.GetGameSave()->blockHeight, 10);
    // Damaged content, like a folder, gives a file without a game save; a missing path gives no
    // file.
    EXPECT_EQ(stamps.GetStamp("0000000000").value().GetGameSave(), nullptr);
    EXPECT_EQ(stamps.GetStamp("stamps").value().GetGameSave(), nullptr);
    EXPECT_FALSE(stamps.GetStamp("missing"));
}

TEST_F(Stamps, RescanListsExactlyTheStampFiles)
{
    for (const char* name : {"59682f0000.stm", "59682f0001.stm", "59682f0002.stm.bak", "x.stm"})
        PutFile("stamps/"s + name, "");
    stamps.DeleteStamp("59682f0000"); // not listed, so not deleted
    stamps.MoveStampToFront("gone");
    EXPECT_THAT(Listed(), ElementsAre("gone"));
    stamps.RescanStamps();
    EXPECT_THAT(Listed(), UnorderedElementsAre("59682f0000", "59682f0001"));
}

TEST(LocalFiles, SearchMatchesTheStemWithItsDirectory)
{
    ScratchDirectory directory;
    for (const char* name : {"Lava.kgs", "ice.kgs", "loud.KGS", ".kgs", "notes.txt"})
        PutFile("Saves/"s + name, "");
    const auto search = [](const char* text) { return LocalFiles::DirectorySearch("Saves", text, ".kgs"); };
    EXPECT_THAT(search("lAv"), ElementsAre("Saves/Lava.kgs"));
    EXPECT_THAT(search("sav"), UnorderedElementsAre("Saves/Lava.kgs", "Saves/ice.kgs"));
    // The extension is not part of the searched text when it is given as the filter.
    EXPECT_THAT(search("kgs"), IsEmpty());
    EXPECT_THAT(LocalFiles::DirectorySearch("Saves/", "TXT", std::vector<std::string>()),
                ElementsAre("Saves/notes.txt"));
    EXPECT_THAT(LocalFiles::DirectorySearch("Missing", "", ".kgs"), IsEmpty());
    EXPECT_EQ(LocalFiles::WriteFile(AsBytes("x"), "Missing/file"), 1);
}
