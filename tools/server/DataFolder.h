#pragma once

#include "client/Descriptor.h"
#include "client/ServerRecords.h"
#include "client/User.h"
#include "common/Bytes.h"
#include "server/Database.h"

namespace server {

/// The server's files: its own, and those through which its operator speaks (see docs/protocol.md). The operator's
/// are read whenever they are needed, so that a change takes no restart.
class DataFolder {
public:
    /// Creates the folder if need be and keeps other servers out of it. Throws when it cannot.
    explicit DataFolder(std::string path);

    bool HasDatabase() const;

    /// Empty when there is no file yet. Throws when there is one that cannot be read, rather than start over.
    Database ReadDatabase() const;

    // These throw when they cannot write.
    void WriteDatabase(const Database& database) const;
    void WriteRevision(int saveID, int date, ByteView data, ByteView thumbnail) const;
    /// Leaves the operator's message, when there is one.
    void WriteMessageOfTheDayUnlessSet(const std::string& message) const;

    void RemoveRevisions(const Save& save) const;
    std::optional<Bytes> ReadSaveData(int saveID, int date) const;
    std::optional<Bytes> ReadThumbnail(int saveID, int date) const;

    Elevation ElevationOf(const std::string& userName) const;
    bool IsBanned(const std::string& userName) const;
    std::string MessageOfTheDay() const;
    std::vector<ServerNotification> Notifications() const;

    /// Its `file` is a name for `ReadUpdateFile`.
    std::optional<UpdateInfo> LatestUpdate() const;

    // The names may come from anybody: one that would lead out of its folder finds nothing.
    std::optional<Bytes> ReadUpdateFile(const std::string& name) const;
    std::optional<Bytes> ReadScript(const std::string& author, const std::string& name) const;
    std::optional<Bytes> ReadAvatar(const std::string& userName) const;

private:
    std::optional<Bytes> Read(const std::vector<std::string>& names) const;
    std::string ReadText(const std::string& name) const;
    std::vector<std::string> ReadLines(const std::string& name) const;
    bool Lists(const std::string& listName, const std::string& userName) const;
    void Write(const std::string& name, ByteView content) const;

    std::string path;
    Descriptor lock;
};

} // namespace server
