/*
 * Moves the test into a temporary directory and back again, and reads and writes small files for
 * it. Relative paths resolve inside that directory while the object lives.
 */
#include "support/ScratchDirectory.h"

#include "common/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() : path(fs::temp_directory_path() / "quorva-XXXXXX"), previous(fs::current_path())
{
    // Replaces the six X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot create " + path);
    fs::current_path(path);
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // Leaves the directory before removing it. The error codes keep the destructor from throwing.
    fs::current_path(previous, ignored);
    fs::remove_all(path, ignored);
}

std::vector<std::string> ScratchDirectory::List(const std::string& folder) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(path) / folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void PutFile(const std::string& path, const std::string& content)
{
    // Made absolute first, because a bare file name has no parent path to create.
    fs::create_directories(fs::absolute(path).parent_path());
    if (!WriteWholeFile(path, AsBytes(content)))
        throw std::runtime_error("cannot write " + path);
}

std::string FileText(const std::string& path)
{
    const auto content = ReadWholeFile(path);
    return content ? std::string(AsText(*content)) : "<unreadable>";
}
