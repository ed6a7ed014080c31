#include "common/Files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int file, ByteView content)
{
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written > 0)
            content = content.subspan(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Creates a file of a new name in `folder`. The name is short, since the target's may be as long as a name can be.
int CreateTemporary(const std::filesystem::path& folder, mode_t mode, std::string& path)
{
    static std::atomic<unsigned> counter;
    for (;;) {
        path = folder / (".quorva-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp");
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
}

} // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;

    Bytes content;
    std::uint8_t block[1 << 16];
    ssize_t count;
    while ((count = read(file, block, sizeof block)) != 0) {
        if (count > 0)
            content.insert(content.end(), block, block + count);
        else if (errno != EINTR)
            break;
    }
    close(file);
    if (count < 0)
        return std::nullopt;
    return content;
}

bool WriteWholeFile(const std::string& path, ByteView content, FileAccess access)
{
    std::error_code missing;
    std::filesystem::path target = std::filesystem::canonical(path, missing);
    if (missing)
        target = path;

    // Renaming would replace a device, a pipe or a write-protected file, all of which are there for a reason.
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || (::access(target.c_str(), W_OK) != 0 && errno == EACCES)))
        return false;

    std::optional<mode_t> mode;
    if (access == FileAccess::OwnerOnly)
        mode = 0600;
    else if (access == FileAccess::Program)
        mode = 0755;
    else if (replacing)
        mode = old.st_mode & 0777;

    std::string temporary;
    const int file = CreateTemporary(target.parent_path(), mode.value_or(0666), temporary);
    if (file < 0)
        return false;
    // Undoes the umask. The file is never more open than asked, so a file system without modes may refuse.
    if (mode)
        fchmod(file, *mode);

    const bool written = WriteAll(file, content) && fsync(file) == 0;
    if (close(file) == 0 && written && rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}
