#pragma once

#include "common/Bytes.h"

#include <optional>
#include <string>

/// The content of a file; nothing when it cannot be opened or read to its end (a directory, for one).
std::optional<Bytes> ReadWholeFile(const std::string& path);

/// Who may use a file that has been written.
enum class FileAccess {
    Usual,     ///< as the file that it replaces, or else as the umask says
    OwnerOnly, ///< 0600, for secrets
    Program,   ///< 0755
};

/// The one way to write a file: into a temporary file beside it, which takes its place only when it is complete and
/// on the disk. On failure the old file is untouched and nothing is left behind. A symbolic link is followed.
[[nodiscard]] bool WriteWholeFile(const std::string& path, ByteView content, FileAccess access = FileAccess::Usual);
