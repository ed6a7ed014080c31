/*
 * Tests the updater from the download to the start of the new program, and the signature check on
 * its own. Keys and signatures come from the minisign command, which must be installed. Payload
 * packs a program as the server would offer it, Publish puts it there, and FailToUpdate runs the
 * updater up to its failure prompt while checking that the old program is untouched. A successful
 * update does not return from that function, because the new program takes over the process.
 */
#include "ScreenTest.h"
#include "common/Bzip2.h"
#include "gui/update/Minisign.h"
#include "gui/update/UpdateActivity.h"

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Tells by its exit status that it has been started.
const std::string NewProgram = "#!/bin/sh\nexit 42\n";

void RunMinisign(const std::string& arguments)
{
    // Throwing on a failed command keeps a test from going on with a stale or missing signature
    // file.
    if (std::system(("minisign " + arguments + " > /dev/null").c_str()) != 0)
        throw std::runtime_error("minisign " + arguments + " failed");
}

/// Makes a pair of keys in the working directory, and returns the public one.
std::string MakeKey(const std::string& name)
{
    // The option -W leaves the secret key without a password, so that neither this nor a later
    // signing stops to ask for one.
    RunMinisign("-G -W -p " + name + ".pub -s " + name + ".key");
    const std::string file = FileText(name + ".pub");
    // The key is the second line of the file; the first is a comment.
    const std::size_t start = file.find('\n') + 1;
    return file.substr(start, file.find('\n', start) - start);
}

std::string Sign(const std::string& content, const std::string& keyName, const std::string& options = "")
{
    // Every call reuses the same two files, so the signature is read back at once.
    PutFile("signed", content);
    RunMinisign("-S -m signed -s " + keyName + ".key " + options);
    return FileText("signed.minisig");
}

// Eight bytes of header, the mark and the unpacked size in little-endian order, come before the
// bzip2 data. The size is a parameter so that a test can declare a wrong one.
std::string Payload(const std::string& program, int declaredSize)
{
    Bytes header = ToBytes("BuTT");
    AppendLittle32(header, std::uint32_t(declaredSize));
    return std::string(AsText(header)).append(AsText(Bzip2Compress(AsBytes(program)).value()));
}

TEST(Minisign, AcceptsOnlyAnIntactSignatureOfThatContentByThatKey)
{
    const ScratchDirectory directory;
    const std::string key = MakeKey("ours"), otherKey = MakeKey("theirs");
    const ByteView content = AsBytes(NewProgram);

    // The option -l asks minisign for its legacy signature format; both formats have to be
    // accepted.
    for (const char* options : {"", "-l"}) {
        SCOPED_TRACE(options);
        const std::string signature = Sign(NewProgram, "ours", options);
        EXPECT_TRUE(VerifyMinisign(content, signature, key));
        EXPECT_FALSE(VerifyMinisign(content.first(content.size() - 1), signature, key));
        // Four characters of Base64 are three bytes, so the shortened and the lengthened key still
        // decode and are wrong only in their length.
        for (const std::string& wrongKey : {otherKey, key.substr(4), key + "AAAA", std::string()})
            EXPECT_FALSE(VerifyMinisign(content, signature, wrongKey));

        // Between the first line and the final line break, every character matters.
        for (std::size_t i = signature.find('\n'); i + 1 < signature.size(); i++) {
            std::string altered = signature;
            // An A becomes a B, so the altered character differs in every case.
            altered[i] = altered[i] == 'A' ? 'B' : 'A';
            EXPECT_FALSE(VerifyMinisign(content, altered, key)) << "altered at " << i;
            EXPECT_FALSE(VerifyMinisign(content, signature.substr(0, i), key)) << "cut at " << i;
        }
    }
}

class Updater : public ScreenTest<TestServer> {
protected:
    Updater()
    {
        PutFile("program", "old program");
        outside.PutDataFile("update.json", R"({"Major": 89, "Minor": 0, "Build": 280, "File": "next"})");
        // The client starts anew once the update is announced, and is left to settle before a test
        // goes on.
        outside.RestartClient();
        EXPECT_TRUE(SettleClient());
    }

    // Without a signature nothing is uploaded for it, but an earlier one is not removed either. A
    // test that needs an unsigned update has to publish it before any signed one.
    void Publish(const std::string& payload, const std::string& signature = "")
    {
        outside.PutDataFile("updates/next", payload);
        if (!signature.empty())
            outside.PutDataFile("updates/next.minisig", signature);
    }

    // The signature covers the unpacked program, not the payload. The declared 1000 bytes are more
    // than the program's 18, which is allowed.
    void PublishSignedProgram() { Publish(Payload(NewProgram, 1000), Sign(NewProgram, "ours")); }

    /// Runs the updater until it fails, and returns the reason that its prompt gives.
    std::string FailToUpdate(const std::string& publicKey)
    {
        ui::Open<UpdateActivity>(publicKey, "program");
        EXPECT_TRUE(driver.RunUntil([&] { return !driver.DialogueText().empty(); }));
        EXPECT_EQ(FileText("program"), "old program");
        EXPECT_FALSE(Client::Instance().GetPrefBool("version.update", false));

        const std::string preamble =
            "Autoupdate failed: Please visit the website to download a newer version.\nError: ";
        const std::string text = driver.DialogueText();
        // An unexpected prompt is returned whole, so that the failed comparison shows it.
        return text.starts_with(preamble) ? text.substr(preamble.size()) : text;
    }

    void ExpectFailure(const std::string& reason)
    {
        EXPECT_EQ(FailToUpdate(key), reason);
        // Removes the prompt directly, because either of its buttons would end the program.
        driver.manager.PopWindow();
    }

    const std::string key = MakeKey("ours");
    const std::string corrupted = "Downloaded update is corrupted\n";
};

TEST_F(Updater, ASignedUpdateReplacesTheProgramAndStartsIt)
{
    PublishSignedProgram();
    // The statement runs in a child process, which the new program replaces and ends with 42. The
    // lines below therefore look at the files that the child left behind, not at the client in
    // this process.
    EXPECT_EXIT(FailToUpdate(key), testing::ExitedWithCode(42), "");
    EXPECT_EQ(FileText("program"), NewProgram);
    EXPECT_FALSE(std::filesystem::exists("program-update"));
    EXPECT_TRUE(Preferences(FileText("quorva.pref")).GetPrefBool("version.update", false));
}

TEST_F(Updater, NamesWhatIsWrongWithTheDownload)
{
    ExpectFailure("Could not download update");

    // The second case is 12 bytes long and too short; the third is long enough but has a small t
    // in its mark. A declared 17 bytes cannot hold the program's 18, which bzip2 reports as -8,
    // and data that ends early gives -7. No case has a signature, so these errors must come before
    // that check.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Server did not return any data"},
        {"BuTT12345678", corrupted + "Unsufficient data, got 12 bytes"},
        {"BuTt123456789012", corrupted + "Invalid update format"},
        {Payload(NewProgram, -1), corrupted + "Unable to allocate -1 bytes of memory for decompression"},
        {Payload(NewProgram, int(NewProgram.size()) - 1), corrupted + "Unable to decompress update: -8"},
        {Payload(NewProgram, 1000).substr(0, 30), corrupted + "Unable to decompress update: -7"},
    };
    for (const auto& [payload, reason] : cases) {
        Publish(payload);
        ExpectFailure(reason);
    }
}

TEST_F(Updater, RefusesWhatIsUnsignedOrAltered)
{
    Publish(Payload(NewProgram, 1000));
    ExpectFailure(corrupted + "Could not download the signature");

    Publish(Payload(NewProgram + "# and more\n", 1000), Sign(NewProgram, "ours"));
    ExpectFailure(corrupted + "Invalid signature");

    PublishSignedProgram();
    EXPECT_EQ(FailToUpdate(""), corrupted + "This build has no key to verify updates with");
}

TEST_F(Updater, AProgramThatCannotBeWrittenLeadsToTheDownloadPage)
{
    PublishSignedProgram();
    // A directory with the name of the temporary file makes writing the new program fail.
    std::filesystem::create_directory("program-update");
    EXPECT_EQ(FailToUpdate(key), "Update failed - try downloading a new version.");
    driver.Frame(30);
    driver.Screenshot("update-failed");

    driver.Click("Continue");
    EXPECT_THAT(driver.openedUris, ElementsAre(HasSubstr("/Download.html")));
    EXPECT_FALSE(driver.manager.IsRunning());
}

TEST_F(Updater, CancelEndsTheProgramToo)
{
    outside.Stop();
    EXPECT_EQ(FailToUpdate(key), "Could not download update");
    driver.Click("Cancel");
    EXPECT_TRUE(driver.openedUris.empty());
    EXPECT_FALSE(driver.manager.IsRunning());
}

} // namespace
