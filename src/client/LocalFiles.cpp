/*
 * Thin wrappers over POSIX and std::filesystem calls that turn failures into return values, with a
 * directory search built on top. The search lists the bare names, joins each to its directory,
 * strips an extension and looks for the text in what is left. The overload for one extension puts
 * the search text in upper case first and then hands over to the other, which compares it as
 * given.
 */
#include "client/LocalFiles.h"

#include "common/Text.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Shorter names have no room for a stem and an extension.
constexpr std::size_t ShortestName = 5;

/// The path without the first of the extensions that it ends in.
std::optional<std::string> Stem(const std::string& path, const std::vector<std::string>& extensions)
{
    if (extensions.empty())
        return path;
    // The first fit wins, so the order of the list matters: with ".gz" before ".tar.gz",
    // "a.tar.gz" gives "a.tar".
    for (const std::string& extension : extensions)
        if (path.ends_with(extension))
            return path.substr(0, path.size() - extension.size());
    return std::nullopt;
}

} // namespace

Bytes LocalFiles::ReadFile(const std::string& filename)
{
    return ReadWholeFile(filename).value_or(Bytes());
}

int LocalFiles::WriteFile(ByteView data, const std::string& filename, FileAccess access)
{
    if (WriteWholeFile(filename, data, access))
        return 0;
    std::fprintf(stderr, "WriteFile:could not write %s\n", filename.c_str());
    return 1;
}

bool LocalFiles::FileExists(const std::string& filename)
{
    return access(filename.c_str(), R_OK) == 0;
}

int LocalFiles::MakeDirectory(const std::string& dirname)
{
    return mkdir(dirname.c_str(), 0755);
}

std::optional<std::vector<std::string>> LocalFiles::ListDirectory(const std::string& directory)
{
    std::error_code error;
    std::vector<std::string> names;
    // Both the constructor and the increment report through `error` instead of throwing. A failure
    // halfway discards the names gathered so far.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename());
    if (error)
        return std::nullopt;
    return names;
}

std::vector<std::string> LocalFiles::DirectorySearch(std::string directory, const std::string& search,
                                                     const std::vector<std::string>& extensions)
{
    if (!directory.ends_with('/') && !directory.ends_with('\\'))
        directory += '/';

    std::vector<std::string> paths;
    for (const std::string& name : ListDirectory(directory).value_or(std::vector<std::string>())) {
        const std::optional<std::string> stem = Stem(directory + name, extensions);
        // The length counts the extension too: "a.kgs" has 5 characters and passes, ".kgs" has 4
        // and does not.
        if (name.size() >= ShortestName && stem && ToUpper(*stem).find(search) != std::string::npos)
            paths.push_back(directory + name);
    }
    return paths;
}

std::vector<std::string> LocalFiles::DirectorySearch(const std::string& directory, const std::string& search,
                                                     const std::string& extension)
{
    return DirectorySearch(directory, ToUpper(search), std::vector{extension});
}
