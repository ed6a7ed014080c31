#include "client/Replies.h"

#include "client/Json.h"
#include "common/Settings.h"

#include <charconv>

namespace {

template <class Read>
auto ParseWith(std::string_view body, Read read, Json::value_t expected = Json::value_t::object)
{
    const ParsedJson parsed = ParseJson(body, expected);
    return parsed.error.empty() ? std::optional(read(parsed.value)) : std::nullopt;
}

StatusReply ReadStatus(const Json& reply)
{
    return {JsonInt(reply, "Status"), JsonText(reply, "Error")};
}

std::vector<ServerNotification> ReadNotifications(const Json& reply)
{
    return JsonList(JsonMember(reply, "Notifications"), [](const Json& entry) {
        return ServerNotification{JsonText(entry, "Text"), JsonText(entry, "Link")};
    });
}

std::vector<std::string> ReadTags(const Json& reply)
{
    return JsonList(JsonMember(reply, "Tags"), JsonAsText);
}

std::optional<UpdateInfo> ReadNewerVersion(const Json& version)
{
    const UpdateInfo update{JsonText(version, "File"), JsonInt(version, "Major"), JsonInt(version, "Minor"),
                            JsonInt(version, "Build")};
    // A higher build number is enough, whatever the version.
    const bool newer =
        update.build > settings::BuildNumber ||
        std::pair(update.major, update.minor) > std::pair(settings::MajorVersion, settings::MinorVersion);
    return newer ? std::optional(update) : std::nullopt;
}

/// What a search result tells of a save.
SaveInfo ReadSaveSummary(const Json& entry)
{
    SaveInfo save(JsonInt(entry, "ID"), JsonInt(entry, "Date"), JsonInt(entry, "ScoreUp"), JsonInt(entry, "ScoreDown"),
                  JsonText(entry, "Username"), JsonText(entry, "Name"));
    save.version = JsonInt(entry, "Version");
    save.SetPublished(JsonBool(entry, "Published"));
    return save;
}

TagCount ReadTagCount(const Json& entry)
{
    return {JsonText(entry, "Tag"), JsonInt(entry, "Count")};
}

SaveComment ReadComment(const Json& entry)
{
    return {JsonInt(entry, "UserID"), JsonText(entry, "Username"), JsonText(entry, "FormattedUsername"),
            JsonText(entry, "Text")};
}

} // namespace

std::optional<StatusReply> ParseStatusReply(std::string_view body)
{
    return ParseWith(body, ReadStatus);
}

std::optional<StartupReply> ParseStartupReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        return StartupReply{JsonBool(reply, "Session"), ReadNotifications(reply), JsonText(reply, "MessageOfTheDay"),
                            ReadNewerVersion(JsonMember(JsonMember(reply, "Updates"), "Stable"))};
    });
}

std::optional<LoginReply> ParseLoginReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        const User user{.userID = JsonInt(reply, "UserID"),
                        .sessionID = JsonText(reply, "SessionID"),
                        .sessionKey = JsonText(reply, "SessionKey"),
                        .userElevation = ElevationFromName(JsonText(reply, "Elevation"))};
        return LoginReply{ReadStatus(reply), user, ReadNotifications(reply)};
    });
}

std::optional<TagEditReply> ParseTagEditReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) { return TagEditReply{ReadStatus(reply), ReadTags(reply)}; });
}

std::optional<ListReply<SaveInfo>> ParseSearchReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        return ListReply<SaveInfo>{JsonInt(reply, "Count"), JsonList(JsonMember(reply, "Saves"), ReadSaveSummary)};
    });
}

std::optional<ListReply<TagCount>> ParseTagListReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        return ListReply<TagCount>{JsonInt(reply, "TagTotal"), JsonList(JsonMember(reply, "Tags"), ReadTagCount)};
    });
}

std::optional<SaveInfo> ParseSaveInfoReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        SaveInfo save = ReadSaveSummary(reply);
        save.SetVote(JsonInt(reply, "ScoreMine"));
        save.SetDescription(JsonText(reply, "Description"));
        save.SetTags(ReadTags(reply));
        save.comments = JsonInt(reply, "Comments");
        save.views = JsonInt(reply, "Views");
        save.favourite = JsonBool(reply, "Favourite");
        return save;
    });
}

std::optional<std::vector<SaveComment>> ParseCommentsReply(std::string_view body)
{
    const auto read = [](const Json& reply) { return JsonList(reply, ReadComment); };
    return ParseWith(body, read, Json::value_t::array);
}

std::optional<UserInfo> ParseUserInfoReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        const Json& user = JsonMember(reply, "User");
        return UserInfo{JsonInt(user, "ID"), JsonInt(user, "Age"), JsonText(user, "Username"),
                        JsonText(user, "Biography"), JsonText(user, "Location")};
    });
}

int ParseUploadedID(std::string_view body)
{
    constexpr std::size_t PrefixLength = 3;
    int id = 0;
    if (const std::size_t start = body.find_first_not_of(" \t\r\n", PrefixLength); start != std::string_view::npos)
        std::from_chars(body.data() + start, body.data() + body.size(), id);
    return id;
}
