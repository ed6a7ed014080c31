#include "client/Client.h"
#include "client/DesktopEntry.h"
#include "common/System.h"
#include "support/ScratchDirectory.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;

namespace {

/// Puts scripts in front of the desktop's tools that note their arguments and copy the files which they can see.
class DesktopIntegration : public testing::Test {
protected:
    DesktopIntegration()
    {
        for (const char* tool : {"xdg-desktop-menu", "xdg-mime", "xdg-icon-resource"})
            PutTool(tool, R"(echo "${0##*/} $*" >> tools/log; cp quorva-* tools)");
        // The old PATH stays behind the scripts' directory, so that cp, desktop-file-validate and
        // pngcheck are still found.
        setenv("PATH", (directory.Path() + "/tools:" + path).c_str(), true);
    }

    ~DesktopIntegration() override { setenv("PATH", path.c_str(), true); }

    static void PutTool(const std::string& name, const std::string& script)
    {
        PutFile("tools/" + name, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions("tools/" + name, std::filesystem::perms::owner_all);
    }

    ScratchDirectory directory;
    // Initialised before the constructor body changes the variable, which lets the destructor put
    // the old value back.
    const std::string path = std::getenv("PATH");
};

} // namespace

TEST_F(DesktopIntegration, HandsValidFilesToTheToolsAndRemovesThem)
{
    EXPECT_TRUE(Client::InstallDesktopIntegration());
    EXPECT_THAT(directory.List(), ElementsAre("tools"));
    EXPECT_EQ(FileText("tools/log"),
              "xdg-desktop-menu install quorva-kso-qxsave.desktop\n"
              "xdg-mime install quorva-save.xml\n"
              "xdg-desktop-menu install quorva-kso.desktop\n"
              "xdg-icon-resource install --noupdate --context mimetypes --size 32 quorva-save-32.png "
              "application-vnd.quorva.save\n"
              "xdg-icon-resource install --noupdate --context mimetypes --size 16 quorva-save-16.png "
              "application-vnd.quorva.save\n"
              "xdg-icon-resource forceupdate\n"
              "xdg-mime default quorva-kso.desktop application/vnd.quorva.save\n"
              "xdg-mime default quorva-kso-qxsave.desktop x-scheme-handler/qxsave\n");
    EXPECT_EQ(FileText("tools/quorva-kso-qxsave.desktop"),
              FormatDesktopEntry("x-scheme-handler/qxsave", *GetExecutablePath(), "qxsave %u"));
    EXPECT_THAT(FileText("tools/quorva-kso.desktop"), EndsWith(" open %f\n"));
    EXPECT_EQ(std::system("desktop-file-validate tools/*.desktop"), 0);
    // The exit status is that of grep, the last command in the pipe. In a basic regular expression
    // "(" and "+" stand for themselves and need no escape.
    for (const std::string size : {"16", "32"})
        EXPECT_EQ(std::system(
                      ("pngcheck tools/*.png | grep -q '" + size + ".png (" + size + "x" + size + ", 32-bit RGB+alpha'")
                          .c_str()),
                  0);
}

TEST_F(DesktopIntegration, ReportsFailuresAndLeavesNothingBehind)
{
    // A directory with the icon's name makes writing that file fail. The log must then end before
    // the 32 pixel icon too, although a good run installs that one first.
    PutFile("quorva-save-16.png/in the way", "");
    EXPECT_FALSE(Client::InstallDesktopIntegration());
    EXPECT_THAT(directory.List(), ElementsAre("quorva-save-16.png", "tools"));
    EXPECT_EQ(FileText("tools/log"), "xdg-desktop-menu install quorva-kso-qxsave.desktop\n"
                                     "xdg-mime install quorva-save.xml\n"
                                     "xdg-desktop-menu install quorva-kso.desktop\n");
    std::filesystem::remove_all("quorva-save-16.png");
    std::filesystem::remove("tools/log");

    // Here the files can be written but a tool fails, so its exit status must reach the result,
    // and the files must still be removed.
    PutTool("xdg-mime", "exit 3");
    EXPECT_FALSE(Client::InstallDesktopIntegration());
    EXPECT_THAT(directory.List(), ElementsAre("tools"));
}

TEST_F(DesktopIntegration, QuotesAnAwkwardPath)
{
    EXPECT_THAT(FormatDesktopEntry("a/b", "/bin/quorva", "open %f"), EndsWith("\nExec=/bin/quorva open %f\n"));
    // Two layers of escaping add up: quoting puts a backslash before $, the quote and the
    // backslash, and the entry's string format then doubles each backslash. So $ becomes \\$, one
    // backslash becomes four, the line break becomes \n, and % is doubled because it starts a
    // field code.
    const std::string entry = FormatDesktopEntry("text/plain", "/my games/100%/$\"\\\nq", "open %f");
    EXPECT_THAT(entry, EndsWith(R"(Exec="/my games/100%%/\\$\\"\\\\\nq" open %f)"
                                "\n"));
    PutFile("awkward.desktop", FormatDesktopEntry("text/plain", "/my games/100%/$\"q", "open %f"));
    EXPECT_EQ(std::system("desktop-file-validate awkward.desktop"), 0);
}
