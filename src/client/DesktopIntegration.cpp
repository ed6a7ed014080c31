/*
 * Registers the program with a freedesktop.org desktop by running the xdg command-line tools.
 * InstallDesktopIntegration writes the type description, the entries and the icons into the
 * working directory through TemporaryFiles, and hands their names to the tools through Run. Each
 * command is waited for, so later ones can build on what earlier ones have installed, and the
 * files are removed on return.
 */
#include "client/Client.h"
#include "client/DesktopEntry.h"
#include "common/System.h"
#include "embedded/SaveIcon16.h"
#include "embedded/SaveIcon32.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* MimeFile = "quorva-save.xml";
constexpr const char* LinkEntry = "quorva-kso-qxsave.desktop";
constexpr const char* FileEntry = "quorva-kso.desktop";
constexpr const char* LargeIcon = "quorva-save-32.png";
constexpr const char* SmallIcon = "quorva-save-16.png";

constexpr const char* SaveType = "application/vnd.quorva.save";
constexpr const char* LinkType = "x-scheme-handler/qxsave";
constexpr const char* IconName = "application-vnd.quorva.save";

// The type named here must match SaveType, which the file entry and the default refer to.
constexpr std::string_view MimeDescription =
    "<?xml version=\"1.0\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "\t<mime-type type=\"application/vnd.quorva.save\">\n"
    "\t\t<comment>Quorva save</comment>\n"
    "\t\t<glob pattern=\"*.kgs\"/>\n"
    "\t\t<glob pattern=\"*.stm\"/>\n"
    "\t</mime-type>\n"
    "</mime-info>\n";

/// Files in the working directory that last as long as this object, removed icons first and entries last.
class TemporaryFiles {
public:
    ~TemporaryFiles()
    {
        // This list fixes the order of removal, whatever the order of writing. Names are compared
        // as pointers, so Write has to be given the constants above.
        for (const char* name : {LargeIcon, SmallIcon, MimeFile, FileEntry, LinkEntry})
            if (std::ranges::find(names, name) != names.end())
                std::remove(name);
    }

    bool Write(const char* name, ByteView content)
    {
        if (LocalFiles::WriteFile(content, name) != 0)
            return false;
        names.push_back(name);
        return true;
    }

private:
    std::vector<const char*> names;
};

using Command = std::vector<const char*>;

/// Runs a program without a shell and waits for it; true when it reports success.
bool Run(Command command)
{
    command.push_back(nullptr);
    pid_t child;
    // Looks the program up in PATH; a tool that is not installed counts as a failure.
    if (posix_spawnp(&child, command[0], nullptr, nullptr, const_cast<char* const*>(command.data()), environ) != 0)
        return false;
    int status;
    // A signal can interrupt the wait, which then starts again; giving up would leave the child
    // uncollected.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // A child killed by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Command InstallIcon(const char* size, const char* file)
{
    // With "--noupdate" the refresh is put off, and "forceupdate" does it once after both icons.
    return {"xdg-icon-resource", "install", "--noupdate", "--context", "mimetypes", "--size", size, file, IconName};
}

} // namespace

bool Client::InstallDesktopIntegration()
{
    const std::optional<std::string> program = GetExecutablePath();
    if (!program)
        return false;
    // Destroyed on every way out from here, after the commands that read the files have ended.
    TemporaryFiles files;
    // Every command is tried: a desktop that refuses the icons can still open the files.
    bool succeeded = true;
    // Run stands before && so that it is called even after an earlier failure.
    const auto run = [&](Command command) { succeeded = Run(std::move(command)) && succeeded; };

    // A file that cannot be written stops everything after it; what ran before it stays installed.
    if (!files.Write(MimeFile, AsBytes(MimeDescription)) ||
        !files.Write(LinkEntry, AsBytes(FormatDesktopEntry(LinkType, *program, "qxsave %u"))))
        return false;
    run({"xdg-desktop-menu", "install", LinkEntry});

    if (!files.Write(FileEntry, AsBytes(FormatDesktopEntry(SaveType, *program, "open %f"))))
        return false;
    run({"xdg-mime", "install", MimeFile});
    run({"xdg-desktop-menu", "install", FileEntry});

    if (!files.Write(LargeIcon, embedded::SaveIcon32) || !files.Write(SmallIcon, embedded::SaveIcon16))
        return false;
    run(InstallIcon("32", LargeIcon));
    run(InstallIcon("16", SmallIcon));
    run({"xdg-icon-resource", "forceupdate"});

    run({"xdg-mime", "default", FileEntry, SaveType});
    run({"xdg-mime", "default", LinkEntry, LinkType});
    return succeeded;
}
