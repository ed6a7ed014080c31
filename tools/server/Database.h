#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

/// Only digests are kept, so the file opens no session to whoever reads it.
struct Session {
    std::string idDigest, keyDigest;

    bool operator==(const Session&) const = default;
};

struct Account {
    int id = 0;
    std::string name, passwordHash, location, biography;
    std::vector<Session> sessions; ///< oldest first

    bool operator==(const Account&) const = default;
};

/// A comment or a report.
struct Remark {
    int author = 0;
    std::string text;

    bool operator==(const Remark&) const = default;
};

/// Users are named by their ids.
struct Save {
    int id = 0;
    int owner = 0;
    std::string name, description;
    bool published = false;
    int views = 0;
    std::vector<int> revisions; ///< their dates: at least one, rising strictly
    std::vector<std::string> tags;
    std::set<int> votersUp, votersDown, favouredBy;
    std::vector<Remark> comments, reports; ///< oldest first

    /// The revision of that date; the latest for 0.
    std::optional<int> FindRevision(int date) const;

    bool operator==(const Save&) const = default;
};

/// All that users have told the server, apart from the content of their saves.
struct Database {
    std::vector<Account> accounts; ///< never removed: the first has the id 1, and so on
    std::map<int, Save> saves;
    int lastSaveID = 0;

    // Null when there is none.
    Account* FindAccount(int id);
    Account* FindAccount(const std::string& name);
    Save* FindSave(int id);

    const std::string& NameOf(int accountID) const { return accounts.at(accountID - 1).name; }

    bool operator==(const Database&) const = default;
};

std::string FormatDatabase(const Database& database);

/// Throws when the text is not a database.
Database ParseDatabase(std::string_view text);

} // namespace server
