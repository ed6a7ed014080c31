/*
 * Checks whole-file reads and writes, bzip2 packing and the opening of a URI against the real
 * system. Relative paths resolve in a scratch directory, and listing it after a write also reveals
 * temporary files left behind.
 */
#include "common/Files.h"
#include "common/Bzip2.h"
#include "common/System.h"
#include "support/ScratchDirectory.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(Files, WritingReplacesTheContentBehindALinkAndKeepsTheMode)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(WriteWholeFile("file", AsBytes("old"), FileAccess::OwnerOnly));
    fs::create_symlink("file", "link");
    ASSERT_TRUE(WriteWholeFile("link", AsBytes("new")));
    EXPECT_EQ(FileText("file"), "new");
    EXPECT_EQ(fs::status("file").permissions(), fs::perms(0600));
    EXPECT_EQ(scratch.List(), (Names{"file", "link"}));
}

TEST(Files, AFailedWriteLeavesTheOldFile)
{
    ScratchDirectory scratch;
    PutFile("file", "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are too few for the new text, so the write fails. Without ignoring SIGXFSZ, the
    // signal would end the process before the error is reported.
    const rlimit tiny{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = WriteWholeFile("file", AsBytes("more than fits"));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_FALSE(WriteWholeFile("no/such/folder", AsBytes("text")));
    EXPECT_EQ(FileText("file"), "old");
    EXPECT_EQ(scratch.List(), Names{"file"});
    EXPECT_FALSE(ReadWholeFile("."));
}

TEST(Bzip2, UnpacksOnlyWholeStreamsWithinTheLimit)
{
    const Bytes data(200000, 7);
    const Bytes packed = Bzip2Compress(data).value();
    EXPECT_EQ(Bzip2Decompress(packed, data.size()).data, data);
    // The limit is exact: one byte less than the content needs is a failure.
    EXPECT_FALSE(Bzip2Decompress(packed, data.size() - 1));
    EXPECT_FALSE(Bzip2Decompress(ByteView(packed).first(packed.size() - 5), data.size()));
    EXPECT_FALSE(Bzip2Decompress(AsBytes("not bzip2"), 100));
    EXPECT_TRUE(Bzip2Decompress(Bzip2Compress({}).value(), 0));
}

TEST(System, OpenUriPassesOneArgumentWithoutWaiting)
{
    // The stand-in opener blocks on a pipe that is only read after OpenUri has returned.
    ScratchDirectory scratch;
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    ASSERT_TRUE(WriteWholeFile("xdg-open", AsBytes("#!/bin/sh\necho \"$#:$1\" > pipe\n"), FileAccess::Program));
    // Puts the scratch directory first, so that the script is found before an installed xdg-open.
    setenv("PATH", (scratch.Path() + ":" + std::getenv("PATH")).c_str(), 1);
    OpenUri("a b;'c'");
    // Reading lets the script finish. The leading 1 is its argument count: spaces, semicolon and
    // quotes arrived unsplit.
    EXPECT_EQ(FileText("pipe"), "1:a b;'c'\n");
}
