/*
 * Loads the saves that a directory search finds, one path after another, and gathers them in
 * `files` until TakeFiles moves them out.
 */
#include "gui/files/LoadFilesTask.h"

#include "client/LocalFiles.h"
#include "simulation/save/GameSave.h"

#include <filesystem>

namespace {

std::optional<SaveFile> ReadSaveFile(const std::string& path)
{
    // Reading a pipe or a device might never end.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error))
        return std::nullopt;

    SaveFile file(path);
    file.SetDisplayName(std::filesystem::path(path).stem());
    try {
        file.SetGameSave(std::make_unique<GameSave>(LocalFiles::ReadFile(path)));
    } catch (const ParseException&) {
        // A file that does not parse costs only itself: DoWork passes over the empty result and
        // goes on.
        return std::nullopt;
    }
    return file;
}

} // namespace

LoadFilesTask::LoadFilesTask(std::string directory, std::string search)
    : directory(std::move(directory)), search(std::move(search))
{}

bool LoadFilesTask::DoWork()
{
    for (const std::string& path : LocalFiles::DirectorySearch(directory, search, LocalSaveExtension)) {
        // Checked before each read, so a cancelled task still finishes the file in hand.
        if (IsCancelled())
            return false;
        if (std::optional<SaveFile> file = ReadSaveFile(path))
            files.push_back(std::move(*file));
    }
    return true;
}
