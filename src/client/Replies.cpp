/*
 * Turns the bodies of server replies into plain values. Small readers fetch one member each and
 * throw WrongType when it has an unexpected type; ParseWith parses the text, runs a reader over it
 * and turns both kinds of failure into an empty optional. The start-up news handles the exception
 * itself in order to keep what came before it. The upload reply is no JSON and is scanned by hand.
 */
#include "client/Replies.h"

#include "client/Json.h"
#include "common/Maths.h"
#include "common/Settings.h"

#include <charconv>

namespace {

// A member that is missing reads as 0, false or empty. One that is there with another type, null included, makes the
// whole reply unreadable: a server that sends it means something that these readers do not know.

struct WrongType {};

/// The member, or nothing when it is missing.
const Json* Find(const Json& object, std::string_view name)
{
    // This also catches list elements that are no objects, since their readers look up members
    // through here.
    if (!object.is_object())
        throw WrongType();
    const auto member = object.find(std::string(name));
    // The pointer leads into `object` and is good only while that document lives.
    return member == object.end() ? nullptr : &*member;
}

// `Is` is one of Json's type tests, passed as a member function pointer. The same reference comes
// back, so that a conversion can follow directly.
template <auto Is>
const Json& Expect(const Json& value)
{
    if (!(value.*Is)())
        throw WrongType();
    return value;
}

double Number(const Json& object, std::string_view name)
{
    // A null pointer means that the member is missing; a JSON null is a value and fails the type
    // test.
    const Json* value = Find(object, name);
    return value ? Expect<&Json::is_number>(*value).get<double>() : 0;
}

/// Truncated, and clamped to the range of int.
int Integer(const Json& object, std::string_view name)
{
    return ToInt(Number(object, name));
}

bool Boolean(const Json& object, std::string_view name)
{
    const Json* value = Find(object, name);
    return value && Expect<&Json::is_boolean>(*value).get<bool>();
}

std::string Text(const Json& value)
{
    return Expect<&Json::is_string>(value).get<std::string>();
}

std::string Text(const Json& object, std::string_view name)
{
    const Json* value = Find(object, name);
    return value ? Text(*value) : "";
}

/// An empty object when it is missing.
const Json& Object(const Json& object, std::string_view name)
{
    // Static, because a reference to it is returned. An empty object also lets lookups be nested:
    // whatever is sought in it is missing in turn.
    static const Json missing = Json::object();
    const Json* value = Find(object, name);
    return value ? Expect<&Json::is_object>(*value) : missing;
}

/// An empty array when it is missing.
const Json& Array(const Json& object, std::string_view name)
{
    static const Json missing = Json::array();
    const Json* value = Find(object, name);
    return value ? Expect<&Json::is_array>(*value) : missing;
}

/// Each element as `read` converts it.
template <class Read>
auto List(const Json& array, Read read)
{
    // The call inside decltype is never made; it only names the type that `read` gives.
    std::vector<decltype(read(array))> list;
    for (const Json& element : Expect<&Json::is_array>(array))
        list.push_back(read(element));
    return list;
}

// The parsed document dies with this call, so `read` has to return something that owns its data,
// not a reference into the JSON. The optional's type follows from what `read` returns.
template <class Read>
auto ParseWith(std::string_view body, Read read, Json::value_t expected = Json::value_t::object)
    -> std::optional<decltype(read(std::declval<const Json&>()))>
{
    const ParsedJson parsed = ParseJson(body, expected);
    if (!parsed.error.empty())
        return std::nullopt;
    try {
        return read(parsed.value);
    } catch (const WrongType&) {
        return std::nullopt;
    }
}

/// "Status", and "Error" only when that tells of a failure.
template <class Reply>
Reply ReadStatus(const Json& reply, bool (StatusReply::*succeeded)() const)
{
    // The caller chooses the test because the calls differ in what counts as success: a status of
    // 2 passes Edited but not Accepted, and only a failed test makes "Error" be read.
    Reply verdict;
    verdict.status = Number(reply, "Status");
    if (!(verdict.*succeeded)())
        verdict.error = Text(reply, "Error");
    return verdict;
}

ServerNotification ReadNotification(const Json& entry)
{
    return {Text(entry, "Text"), Text(entry, "Link")};
}

std::vector<std::string> ReadTags(const Json& reply)
{
    return List(Array(reply, "Tags"), [](const Json& tag) { return Text(tag); });
}

std::optional<UpdateInfo> ReadNewerVersion(const Json& version)
{
    // A missing version arrives as an empty object and reads as 0.0 with build 0. The pairs below
    // compare the major number first, so 4.0 is newer than 3.2 although its minor number is lower.
    const UpdateInfo update{Text(version, "File"), Integer(version, "Major"), Integer(version, "Minor"),
                            Integer(version, "Build")};
    // A higher build number is enough, whatever the version.
    const bool newer =
        update.build > settings::BuildNumber ||
        std::pair(update.major, update.minor) > std::pair(settings::MajorVersion, settings::MinorVersion);
    return newer ? std::optional(update) : std::nullopt;
}

/// What a search result tells of a save.
SaveInfo ReadSaveSummary(const Json& entry)
{
    // The vote, description and tags keep the constructor's empty values here; ParseSaveInfoReply
    // fills them in.
    SaveInfo save(Integer(entry, "ID"), Integer(entry, "Date"), Integer(entry, "ScoreUp"), Integer(entry, "ScoreDown"),
                  Text(entry, "Username"), Text(entry, "Name"));
    save.version = Integer(entry, "Version");
    save.SetPublished(Boolean(entry, "Published"));
    return save;
}

TagCount ReadTagCount(const Json& entry)
{
    return {Text(entry, "Tag"), Integer(entry, "Count")};
}

SaveComment ReadComment(const Json& entry)
{
    return {Integer(entry, "UserID"), Text(entry, "Username"), Text(entry, "FormattedUsername"), Text(entry, "Text")};
}

} // namespace

std::optional<StatusReply> ParseStatusReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) { return ReadStatus<StatusReply>(reply, &StatusReply::Accepted); });
}

std::optional<StartupReply> ParseStartupReply(std::string_view body)
{
    // ParseWith would throw away the whole reply at the first wrong type, so the steps are written
    // out here.
    const ParsedJson parsed = ParseJson(body, Json::value_t::object);
    if (!parsed.error.empty())
        return std::nullopt;

    // The news is read in its order, as far as it can be; of a session, anything but true is a verdict against it.
    const Json& reply = parsed.value;
    StartupReply news{.sessionValid = JsonBool(reply, "Session")};
    try {
        // Added one at a time, not through List, so that the entries before a bad one survive. If
        // the third of five is malformed, the first two stay, and neither the message nor the
        // update is read.
        for (const Json& entry : Array(reply, "Notifications"))
            news.notifications.push_back(ReadNotification(entry));
        news.messageOfTheDay = Text(reply, "MessageOfTheDay");
        news.update = ReadNewerVersion(Object(Object(reply, "Updates"), "Stable"));
    } catch (const WrongType&) {
    }
    return news;
}

std::optional<LoginReply> ParseLoginReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        LoginReply login = ReadStatus<LoginReply>(reply, &StatusReply::Accepted);
        // A refused login returns before the session members are looked at, so their types cannot
        // turn a clear refusal into an unreadable reply.
        if (!login.Accepted())
            return login;
        login.user = {.userID = Integer(reply, "UserID"),
                      .sessionID = Text(reply, "SessionID"),
                      .sessionKey = Text(reply, "SessionKey"),
                      .userElevation = ElevationFromName(Text(reply, "Elevation"))};
        login.notifications = List(Array(reply, "Notifications"), ReadNotification);
        return login;
    });
}

std::optional<TagEditReply> ParseTagEditReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        TagEditReply edit = ReadStatus<TagEditReply>(reply, &StatusReply::Edited);
        // After a failure the tags stay empty and `error` holds the reason.
        if (edit.Edited())
            edit.tags = ReadTags(reply);
        return edit;
    });
}

std::optional<ListReply<SaveInfo>> ParseSearchReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        // The total is the server's own count and may exceed the number of items in this reply.
        return ListReply<SaveInfo>{Integer(reply, "Count"), List(Array(reply, "Saves"), ReadSaveSummary)};
    });
}

std::optional<ListReply<TagCount>> ParseTagListReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        return ListReply<TagCount>{Integer(reply, "TagTotal"), List(Array(reply, "Tags"), ReadTagCount)};
    });
}

std::optional<SaveInfo> ParseSaveInfoReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        // A full reply has the members of a search result and more, so the summary reader does the
        // first part.
        SaveInfo save = ReadSaveSummary(reply);
        save.SetVote(Integer(reply, "ScoreMine"));
        save.SetDescription(Text(reply, "Description"));
        save.SetTags(ReadTags(reply));
        save.comments = Integer(reply, "Comments");
        save.views = Integer(reply, "Views");
        save.favourite = Boolean(reply, "Favourite");
        return save;
    });
}

std::optional<std::vector<SaveComment>> ParseCommentsReply(std::string_view body)
{
    const auto read = [](const Json& reply) { return List(reply, ReadComment); };
    // The type has to be given, because ParseWith expects an object by default.
    return ParseWith(body, read, Json::value_t::array);
}

std::optional<UserInfo> ParseUserInfoReply(std::string_view body)
{
    return ParseWith(body, [](const Json& reply) {
        // Without a "User" member this is the empty object, and the result is a record of zeros
        // and empty texts, not a failure.
        const Json& user = Object(reply, "User");
        return UserInfo{Integer(user, "ID"), Integer(user, "Age"), Text(user, "Username"), Text(user, "Biography"),
                        Text(user, "Location")};
    });
}

int ParseUploadedID(std::string_view body)
{
    // Skips "OK" and the character after it. In "OK 1234" the search starts at the 1 and the
    // number reads as 1234; a bare "OK" is shorter than the prefix, finds nothing and leaves 0. A
    // number too large for int also leaves 0.
    constexpr std::size_t PrefixLength = 3;
    int id = 0;
    if (const std::size_t start = body.find_first_not_of(" \t\r\n", PrefixLength); start != std::string_view::npos)
        std::from_chars(body.data() + start, body.data() + body.size(), id);
    return id;
}
