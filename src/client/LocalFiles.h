#pragma once

#include "common/Files.h"

#include <optional>
#include <string>

/// The client's small file helpers. They keep no state and show nothing to the user.
struct LocalFiles {
    /// Empty when the file cannot be read.
    static Bytes ReadFile(const std::string& filename);

    /// 0 on success; 1 on any failure, which is reported on standard error and leaves an old file as it was.
    [[nodiscard]] static int WriteFile(ByteView data, const std::string& filename,
                                       FileAccess access = FileAccess::Usual);

    /// Whether it can be opened for reading.
    static bool FileExists(const std::string& filename);

    /// 0 on success; -1 on any failure, also when the directory is there already.
    static int MakeDirectory(const std::string& dirname);

    /// The names in a directory in the system's order, without "." and ".."; nothing when it cannot be opened.
    static std::optional<std::vector<std::string>> ListDirectory(const std::string& directory);

    /// The paths in `directory` that end in one of the extensions (in anything, when there are none) and that hold
    /// `search` once they are in upper case and without that extension. The directory's own name takes part.
    static std::vector<std::string> DirectorySearch(std::string directory, const std::string& search,
                                                    const std::vector<std::string>& extensions);

    /// The same for one extension, whatever the case of `search`.
    static std::vector<std::string> DirectorySearch(const std::string& directory, const std::string& search,
                                                    const std::string& extension);
};
