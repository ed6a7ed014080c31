#pragma once

#include "common/System.h"
#include "tasks/TaskWindow.h"

/// Downloads the update that the server has announced, checks it, and starts it in place of the running program.
/// After a failure it offers the download page and ends the program. Open it with `ui::Open<UpdateActivity>(key)`.
class UpdateActivity : public TaskWindow {
public:
    /// `publicKey` is the minisign key that the update must be signed with; with an empty one, every update is
    /// refused. It is a build setting that only `main` knows, and hands down. `executable` is the file to replace.
    explicit UpdateActivity(std::string publicKey, std::optional<std::string> executable = GetExecutablePath());

private:
    void OnTaskError(Task& task) override;
};
