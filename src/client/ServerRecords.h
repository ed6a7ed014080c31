#pragma once

#include <string>

// Plain values that the save server reports.

/// A user's public profile.
struct UserInfo {
    int userID = 0;
    int age = 0;
    std::string username, biography, location;
};

struct SaveComment {
    int authorID = 0;
    std::string authorName;
    std::string authorNameFormatted; ///< with the font's colour codes
    std::string comment;
};

struct TagCount {
    std::string tag;
    int count = 0; ///< of the saves that carry it

    bool operator==(const TagCount&) const = default;
};

struct ServerNotification {
    std::string text;
    std::string link; ///< what a click on it opens
};

enum class UpdateType { Stable, Beta, Snapshot };

/// An announced version of the program.
struct UpdateInfo {
    std::string file; ///< the path of the download, for `ApiUrl`
    int major = 0, minor = 0, build = 0;
    int time = 0; ///< of a snapshot
    UpdateType type = UpdateType::Stable;
};
