#pragma once

#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "client/User.h"

#include <optional>
#include <string_view>
#include <vector>

// The server's JSON replies as values. Each parser gives nothing when the body is not the object (for comments, the
// array) that it should be, or when a member of it has another type than it should; a member that is missing reads
// as 0, false or empty.

/// The server's verdict on a change.
struct StatusReply {
    double status = 0;
    std::string error; ///< only after a failure

    bool Accepted() const { return status == 1; }

    /// A tag edit has more statuses than 1 for a success.
    bool Edited() const { return status != 0; }
};

/// The news at start-up, as far as it could be read: a member of the wrong type ends it.
struct StartupReply {
    bool sessionValid = false;
    std::vector<ServerNotification> notifications;
    std::optional<std::string> messageOfTheDay; ///< nothing when the news broke off before it
    std::optional<UpdateInfo> update;           ///< only one that is newer than this program
};

struct LoginReply : StatusReply {
    User user; ///< without a name
    std::vector<ServerNotification> notifications;
};

struct TagEditReply : StatusReply {
    std::vector<std::string> tags;
};

/// A stretch of a longer list.
template <class Item>
struct ListReply {
    int total = 0;
    std::vector<Item> items;
};

std::optional<StatusReply> ParseStatusReply(std::string_view body);
std::optional<StartupReply> ParseStartupReply(std::string_view body);
std::optional<LoginReply> ParseLoginReply(std::string_view body);
std::optional<TagEditReply> ParseTagEditReply(std::string_view body);
std::optional<ListReply<SaveInfo>> ParseSearchReply(std::string_view body);
std::optional<ListReply<TagCount>> ParseTagListReply(std::string_view body);
std::optional<SaveInfo> ParseSaveInfoReply(std::string_view body);
std::optional<std::vector<SaveComment>> ParseCommentsReply(std::string_view body);
std::optional<UserInfo> ParseUserInfoReply(std::string_view body);

/// The id in the plain reply to an upload, "OK 1234"; 0 when there is none.
int ParseUploadedID(std::string_view body);
