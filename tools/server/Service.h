#pragma once

#include "server/DataFolder.h"
#include "server/Message.h"

#include <mutex>

namespace server {

/// What a data folder that has no database yet starts with.
enum class NewFolder { WithSamples, Empty };

/// Answers questions, one at a time and from any thread. Each either happens whole and is on the disk before it is
/// answered, or does not happen at all.
class Service {
public:
    /// Throws when the folder cannot be used.
    Service(const std::string& dataPath, NewFolder newFolder);

    Answer Ask(const Question& question);

    /// Waits for the call that is being answered and holds off all others while the result lives.
    std::unique_lock<std::mutex> Pause() { return std::unique_lock(mutex); }

private:
    void Commit(Database changed);

    std::mutex mutex;
    DataFolder folder;
    Database database;
};

} // namespace server
