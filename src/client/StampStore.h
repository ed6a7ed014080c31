#pragma once

#include "client/SaveFile.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

/// The stamps in the folder "stamps" of the working directory, most recent first. The list in memory is the truth;
/// the index file follows every change. Any thread may use it.
class StampStore {
public:
    /// Replaces the list with the one in the index file.
    void ReadStampsIndex();

    /// Stores a new stamp at the front and returns its id; the empty id, with nothing changed, when the stamp or the
    /// index could not be written.
    std::string AddStamp(const GameSave& save);

    /// The stamp with that id, or else the file with that path; nothing when there is neither. The record has no
    /// content when the file is not a save.
    static std::optional<SaveFile> GetStamp(const std::string& stampID);

    /// Deletes a listed stamp. One whose file cannot be removed stays listed, so that it does not pass for deleted.
    void DeleteStamp(const std::string& stampID);

    /// Also lists an id that was not listed.
    void MoveStampToFront(const std::string& stampID);

    /// Rebuilds the list from the files in the folder.
    void RescanStamps();

    /// Those of the positions from `start` to `start + count - 1` that exist.
    std::vector<std::string> GetStamps(int start, int count) const;
    int GetStampCount() const;

private:
    // These need the mutex held.
    std::string NewStampID();
    bool IsListed(const std::string& stampID) const;
    void Unlist(const std::string& stampID);
    bool WriteStampsIndex() const;

    mutable std::mutex mutex;
    std::vector<std::string> stampIDs;
    std::uint64_t lastStampNumber = 0; ///< the last id given out, as a number
};
