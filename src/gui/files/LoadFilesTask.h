#pragma once

#include "client/SaveFile.h"
#include "tasks/Task.h"

#include <vector>

/// Reads those saves of a directory that match a search text. What is unreadable, or no save, is left out.
class LoadFilesTask : public Task {
public:
    LoadFilesTask(std::string directory, std::string search);

    /// In the directory's order. Call it when the task is done.
    std::vector<SaveFile> TakeFiles() { return std::move(files); }

private:
    bool DoWork() override;

    const std::string directory, search;
    std::vector<SaveFile> files;
};
