// Saves, stamps, the stamp index and the preferences, when writing them fails or is cut short at each of its steps.

#include "DiskFault.h"
#include "client/Client.h"
#include "gui/save/LocalSaveActivity.h"
#include "simulation/save/GameSave.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

#include <csignal>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

constexpr const char* SavePath = "Saves/dune.kgs";
constexpr const char* IndexPath = "stamps/stamps.def";
constexpr const char* PreferencePath = "quorva.pref";

/// A stamp takes two files: its own, and then the index.
constexpr int StampFile = 0, IndexFile = 1;

/// A user who has a save, two stamps and a setting on the disk.
class UserFiles : public testing::TestWithParam<DiskStep> {
protected:
    // The preferences are written with "old" and then changed to "new" in memory only, so a later
    // write has something to change, and the value on the disk tells whether that write took
    // effect. The snapshot comes last, when all the files are there.
    UserFiles()
    {
        PutFile(SavePath, "the old save");
        Client::Instance().SetPrefString("Proxy", "old");
        EXPECT_TRUE(Client::Instance().WritePrefs());
        Client::Instance().SetPrefString("Proxy", "new");
        before = Contents();
    }

    /// Every file by its path, hidden ones too.
    std::map<std::string, std::string> Contents() const
    {
        std::map<std::string, std::string> contents;
        for (const std::string folder : {"", "Saves/", "stamps/"})
            for (const std::string& name : outside.Directory().List("./" + folder))
                contents[folder + name] = FileText(folder + name);
        return contents;
    }

    static std::vector<std::string> Stamps() { return Client::Instance().GetStamps(0, INT_MAX); }

    // Members are initialised in this order: the client and the save must exist before the stamps
    // are added, and the older stamp before the newer one.
    FreshClient outside;
    const GameSave save = SampleSave();
    const std::string older = Client::Instance().AddStamp(save), newer = Client::Instance().AddStamp(save);
    std::map<std::string, std::string> before;
};

// The process outlives the failure, so these tests can compare its messages, its files and what it
// still holds in memory.
class FailedWrite : public UserFiles {
protected:
    /// Runs the action with the step failing, and gives what it has said on standard error.
    std::string Fail(const std::function<void()>& action, int filesSpared = 0)
    {
        testing::internal::CaptureStderr();
        {
            // The inner block ends the fault before the captured text is read, so whatever a test
            // writes after this call is written normally.
            const DiskFault fault(GetParam(), Mishap::Failure, filesSpared);
            action();
        }
        return testing::internal::GetCapturedStderr();
    }
};

class KilledWrite : public UserFiles {
protected:
    /// Runs the action in a copy of this process that dies at the step, and starts the client on what that leaves.
    void Kill(const std::function<void()>& action, int filesSpared = 0)
    {
        // The fault is made inside the statement that EXPECT_EXIT runs in the child process. This
        // process never has one and can go on writing.
        const auto run = [&] {
            const DiskFault fault(GetParam(), Mishap::Kill, filesSpared);
            action();
        };
        EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
        // The killed process had no chance to clean up, so extra files may remain, but each old
        // file must still have its old text.
        EXPECT_THAT(Contents(), testing::IsSupersetOf(before));

        // This process still has its own state in memory, such as "new" for the proxy. Only a new
        // instance shows what a start from the disk finds.
        Client::ResetInstance();
        Client::Instance().Initialise("");
    }
};

const auto EachStep =
    testing::Values(DiskStep::Open, DiskStep::Write, DiskStep::Sync, DiskStep::Close, DiskStep::Rename);

// The names are looked up by the enumerator's value, so they must keep the order of DiskStep: Sync
// is 2 and gives "Sync".
std::string StepName(const testing::TestParamInfo<DiskStep>& step)
{
    constexpr const char* Names[] = {"Open", "Write", "Sync", "Close", "Rename"};
    return Names[int(step.param)];
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, FailedWrite, EachStep, StepName);
INSTANTIATE_TEST_SUITE_P(, KilledWrite, EachStep, StepName);

TEST_P(FailedWrite, OfASaveIsShownAndKeepsTheOldOne)
{
    UiDriver driver;
    Fail([&] { EXPECT_FALSE(WriteLocalSave(&save, SavePath)); });
    EXPECT_EQ(driver.DialogueText(), "Error: Unable to write save file.");
    EXPECT_EQ(Contents(), before);

    // The fault is over, so the same save must now go through, whatever the failed attempt did.
    EXPECT_TRUE(WriteLocalSave(&save, SavePath));
    EXPECT_EQ(Client::ReadFile(SavePath), save.Encode());
}

TEST_P(FailedWrite, OfANewStampOrItsIndexIsShownAndChangesNothing)
{
    GameFixture game;
    for (const int file : {StampFile, IndexFile}) {
        // The file's number is also the count of files spared: 0 fails the stamp itself, while 1
        // lets it be written and fails the index. In the second case the finished stamp must be
        // removed again, or the contents would differ from before.
        Fail([&] { EXPECT_EQ(game.controller.StampRegion({0, 0}, {40, 40}), ""); }, file);
        EXPECT_EQ(game.DialogueText(), "Could not create stamp: Error generating save file");
        game.Click("Dismiss");
        EXPECT_THAT(Stamps(), ElementsAre(newer, older));
        EXPECT_EQ(Contents(), before);
    }
}

TEST_P(FailedWrite, OfANewOrderOfStampsIsReportedAndMadeUpForByTheNext)
{
    EXPECT_THAT(Fail([&] { Client::Instance().MoveStampToFront(older); }), HasSubstr(IndexPath));
    EXPECT_EQ(Contents(), before);

    const std::string newest = Client::Instance().AddStamp(save);
    // The failed write left the index file alone, but the client kept the new order in memory.
    // Adding a stamp writes that order out: the newest, then the one moved to the front, then the
    // other, with a null character at the end.
    EXPECT_EQ(FileText(IndexPath), newest + older + newer + '\0');
}

TEST_P(FailedWrite, OfThePreferencesIsReportedAndKeepsTheOldOnes)
{
    EXPECT_THAT(Fail([] { Client::Instance().Shutdown(); }), HasSubstr(PreferencePath));
    EXPECT_EQ(Contents(), before);
}

TEST_P(KilledWrite, OfASaveKeepsTheOldOneAndListsNoOther)
{
    // The first path replaces an existing save, the second makes a new one that must not be listed
    // half done.
    for (const char* path : {SavePath, "Saves/new.kgs"})
        Kill([&] { WriteLocalSave(&save, path); });
    EXPECT_THAT(Client::DirectorySearch(LocalSaveFolder, "", LocalSaveExtension), ElementsAre(SavePath));
}

TEST_P(KilledWrite, OfAStampLeavesNothingForARescanToFind)
{
    Kill([&] { Client::Instance().AddStamp(save); }, StampFile);
    EXPECT_THAT(Stamps(), ElementsAre(newer, older));
    Client::Instance().RescanStamps();
    // A rescan goes by the files and not by the index, and no order is expected of it here.
    EXPECT_THAT(Stamps(), UnorderedElementsAre(newer, older));
}

TEST_P(KilledWrite, OfTheIndexLeavesTheWholeStampForARescanToFind)
{
    Kill([&] { Client::Instance().AddStamp(save); }, IndexFile);
    // The stamp's file was finished but the old index is still in force, so the third stamp
    // appears only after the rescan.
    EXPECT_THAT(Stamps(), ElementsAre(newer, older));
    Client::Instance().RescanStamps();
    EXPECT_EQ(Stamps().size(), 3u);
    for (const std::string& id : Stamps())
        EXPECT_EQ(Client::ReadFile("stamps/" + id + ".stm"), save.Encode());
}

TEST_P(KilledWrite, OfThePreferencesKeepsTheOldOnes)
{
    Kill([] { Client::Instance().Shutdown(); });
    EXPECT_EQ(Client::Instance().GetPrefString("Proxy", ""), "old");
}

TEST(InterruptedWrite, GoesOnWhereItStopped)
{
    const ScratchDirectory directory;
    // Half of the text is written before the signal is reported. Starting again from the first
    // byte would repeat that half, and taking the signal for an error would not return 0.
    const DiskFault fault(DiskStep::Write, Mishap::Interruption);
    EXPECT_EQ(Client::WriteFile(AsBytes("first half, second half"), "file"), 0);
    EXPECT_EQ(FileText("file"), "first half, second half");
}
