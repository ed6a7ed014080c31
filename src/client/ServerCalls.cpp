/*
 * Carries out the client's calls to the server: each builds an address and perhaps a form, and the
 * blocking ones send it, wait and parse the answer. Those are put together from small steps that
 * stop at the first failure and leave its reason in `lastError`. The calls whose names end in
 * Async only build a request object with its parser and hand it back, without touching
 * `lastError`.
 */
#include "client/ApiUrl.h"
#include "client/Client.h"
#include "client/Md5.h"
#include "client/Replies.h"
#include "client/http/Http.h"
#include "client/requests/APIRequest.h"
#include "common/Text.h"
#include "simulation/save/GameSave.h"

namespace {

// One per thread, so calls running side by side do not overwrite each other's reason. It has to be
// asked for on the thread that made the call, before that thread makes another.
thread_local std::string lastError;

RequestStatus Fail(std::string reason)
{
    lastError = std::move(reason);
    return RequestFailure;
}

// The steps of a call. One that gives nothing or false has left the reason in `lastError`.

bool RequireLogin(const User& user)
{
    // Success clears the text, so that the reason of an earlier call does not linger.
    lastError = user.IsLoggedIn() ? "" : "Not authenticated";
    return user.IsLoggedIn();
}

std::optional<std::string> FetchBody(const HttpRequest& request)
{
    HttpResponse response = HttpSend(request);
    lastError = response.HasContent() ? "" : HttpStatusText(response.status);
    // The body is moved out last, once the response has been asked for its status.
    return response.HasContent() ? std::optional(std::move(response.body)) : std::nullopt;
}

template <class Reply>
std::optional<Reply> FetchReply(const HttpRequest& request, std::optional<Reply> (*parse)(std::string_view))
{
    const std::optional<std::string> body = FetchBody(request);
    if (!body)
        return std::nullopt;
    // The parser gets a view into `body`, which therefore has to stay alive until it returns.
    std::optional<Reply> reply = parse(*body);
    if (!reply)
        lastError = "Could not read response";
    return reply;
}

template <class Item>
std::vector<Item> FetchList(const HttpRequest& request, std::optional<ListReply<Item>> (*parse)(std::string_view),
                            int& total)
{
    // A failure looks like an empty list with a total of 0; only `lastError` tells the two apart.
    ListReply<Item> list = FetchReply(request, parse).value_or(ListReply<Item>());
    total = list.total;
    return std::move(list.items);
}

/// Posts a form to one of the calls that answer in plain text: "OK", or else what went wrong.
std::optional<std::string> PostForOkay(const User& user, const char* path, const std::vector<FormPart>& parts)
{
    std::optional<std::string> body = FetchBody(MakeMultipartRequest(ApiUrl(path), parts, CredentialsOf(user)));
    // A missing body passes straight through with FetchBody's reason in place. A good one is
    // returned whole, because the upload still needs the id behind "OK".
    if (!body || body->starts_with("OK"))
        return body;
    lastError = *body;
    return std::nullopt;
}

/// Asks for a change in the user's name: with a POST if there are parts, otherwise with a GET.
RequestStatus RequestChange(const User& user, const std::string& path, const std::vector<FormPart>& parts = {})
{
    // Checked first, so that nothing is sent without a login.
    if (!RequireLogin(user))
        return RequestFailure;
    const auto reply = FetchReply(MakeMultipartRequest(ApiUrl(path), parts, CredentialsOf(user)), ParseStatusReply);
    if (!reply)
        return RequestFailure;
    return reply->Accepted() ? RequestOkay : Fail(reply->error);
}

std::string KeyParameter(const User& user)
{
    // Begins with an ampersand, so it can only follow an address that already has a parameter.
    return "&Key=" + URLEncode(user.sessionKey);
}

RequestStatus Withdraw(const User& user, int saveID, const char* mode)
{
    return RequestChange(user, Format("/Browse/Delete.json?ID=%d&Mode=%s", saveID, mode) + KeyParameter(user));
}

std::optional<std::vector<std::string>> EditTag(const User& user, const char* operation, int saveID,
                                                const std::string& tag)
{
    if (!RequireLogin(user))
        return std::nullopt;
    const std::string path =
        Format("/Browse/EditTag.json?Op=%s&ID=%d&Tag=", operation, saveID) + URLEncode(tag) + KeyParameter(user);
    const auto reply = FetchReply(MakeGetRequest(ApiUrl(path), CredentialsOf(user)), ParseTagEditReply);
    if (!reply)
        return std::nullopt;
    // The tags come from the server's reply, not from adding or removing `tag` locally.
    if (reply->Edited())
        return reply->tags;
    lastError = reply->error;
    return std::nullopt;
}

std::string SearchParameters(std::string query, const std::string& sort, const std::string& category)
{
    std::string parameters;
    // Sorting by date travels as a word inside the query: "bomb" becomes "bomb sort:date", and an
    // empty query becomes "sort:date". Another sort adds no word, but if it is not empty the query
    // is sent even when that is empty.
    if (sort == "date")
        query += query.empty() ? "sort:date" : " sort:date";
    if (!query.empty() || !sort.empty())
        parameters += "&Search_Query=" + URLEncode(query);
    if (!category.empty())
        parameters += "&Category=" + URLEncode(category);
    return parameters;
}

std::optional<ProfileSaved> ParseProfileSaved(std::string_view body)
{
    // ProfileSaved is returned without any values set; what counts is whether it is there. A
    // refusal and an unreadable reply both give nothing.
    const std::optional<StatusReply> reply = ParseStatusReply(body);
    return reply && reply->Accepted() ? std::optional(ProfileSaved()) : std::nullopt;
}

} // namespace

std::string Client::GetLastError()
{
    return lastError;
}

RequestStatus Client::Login(const std::string& username, const std::string& password, User& user)
{
    // The name may be the very one that is about to be cleared.
    const std::string name = username;
    // Cleared before the request, so a failed login leaves no old session behind. Only the
    // elevation is carried over, until an accepted reply replaces the whole user.
    user = {.userElevation = user.userElevation};

    // The inner digest goes in as its 32 hexadecimal digits. The name is hashed exactly as it is
    // sent, so both places have to use the same spelling.
    const std::vector<FormPart> parts{{"Username", name}, {"Hash", MD5HexDigest(name + "-" + MD5HexDigest(password))}};
    const auto reply = FetchReply(MakeMultipartRequest(ApiUrl("/Login.json"), parts), ParseLoginReply);
    if (!reply)
        return RequestFailure;
    if (!reply->Accepted())
        return Fail(reply->error);

    for (const ServerNotification& notification : reply->notifications)
        BroadcastNotification(notification);
    // The reply's user has no name, so the name is filled in after this assignment, which would
    // otherwise wipe it.
    user = reply->user;
    user.username = name;
    return RequestOkay;
}

RequestStatus Client::UploadSave(SaveInfo& save)
{
    // One copy serves both the login check and the upload, so the two concern the same user.
    const User user = GetUser();
    if (!RequireLogin(user))
        return RequestFailure;
    if (!save.GetGameSave())
        return Fail("Empty game save");

    // From here on a failure leaves the save without an id; the two checks above leave the old one
    // in place.
    save.SetID(0);
    const Bytes data = save.GetGameSave()->Encode();
    if (data.empty())
        return Fail("Cannot upload game save");

    const std::vector<FormPart> parts{{"Name", save.GetName()},
                                      {"Description", save.GetDescription()},
                                      {"Data:save.bin", std::string(AsText(data))},
                                      {"Publish", save.GetPublished() ? "Public" : "Private"}};
    const std::optional<std::string> body = PostForOkay(user, "/Save.api", parts);
    if (!body)
        return RequestFailure;
    // An "OK" without a readable number gives 0, which counts as a failure although the server
    // accepted the form.
    save.SetID(ParseUploadedID(*body));
    return save.GetID() ? RequestOkay : Fail("Server did not return Save ID");
}

RequestStatus Client::VoteSave(int saveID, int direction)
{
    const User user = GetUser();
    const std::vector<FormPart> parts{{"ID", NumberToString(saveID)}, {"Action", direction == 1 ? "Up" : "Down"}};
    // Both steps record their own reason, and the vote is not posted when the first one fails.
    return RequireLogin(user) && PostForOkay(user, "/Vote.api", parts) ? RequestOkay : RequestFailure;
}

std::optional<SaveInfo> Client::GetSave(int saveID, int saveDate)
{
    return FetchReply(MakeGetRequest(SaveInfoUrl(saveID, saveDate), CredentialsOf(GetUser())), ParseSaveInfoReply);
}

Bytes Client::GetSaveData(int saveID, int saveDate)
{
    lastError.clear();
    const HttpResponse response = HttpGet(SaveDataUrl(saveID, saveDate));
    // A failure shows only as empty data; no reason is recorded for it.
    return response.HasContent() ? ToBytes(response.body) : Bytes();
}

std::vector<SaveInfo> Client::SearchSaves(int start, int count, const std::string& query, const std::string& sort,
                                          const std::string& category, int& resultCount)
{
    const std::string path =
        Format("/Browse.json?Start=%d&Count=%d", start, count) + SearchParameters(query, sort, category);
    return FetchList(MakeGetRequest(ApiUrl(path), CredentialsOf(GetUser())), ParseSearchReply, resultCount);
}

std::vector<TagCount> Client::GetTags(int start, int count, const std::string& query, int& resultCount)
{
    // With sort and category empty, a search parameter is added only when there is a query.
    const std::string path =
        Format("/Browse/Tags.json?Start=%d&Count=%d", start, count) + SearchParameters(query, "", "");
    return FetchList(MakeGetRequest(ApiUrl(path)), ParseTagListReply, resultCount);
}

std::optional<std::vector<std::string>> Client::AddTag(int saveID, const std::string& tag)
{
    return EditTag(GetUser(), "add", saveID, tag);
}

std::optional<std::vector<std::string>> Client::RemoveTag(int saveID, const std::string& tag)
{
    return EditTag(GetUser(), "delete", saveID, tag);
}

RequestStatus Client::DeleteSave(int saveID)
{
    return Withdraw(GetUser(), saveID, "Delete");
}

RequestStatus Client::UnpublishSave(int saveID)
{
    return Withdraw(GetUser(), saveID, "Unpublish");
}

RequestStatus Client::ReportSave(int saveID, const std::string& message)
{
    const User user = GetUser();
    return RequestChange(user, Format("/Browse/Report.json?ID=%d", saveID) + KeyParameter(user), {{"Reason", message}});
}

RequestStatus Client::FavouriteSave(int saveID, bool favourite)
{
    const User user = GetUser();
    // Adding is what the address does without a mode, so only removal has to name one.
    const char* const mode = favourite ? "" : "&Mode=Remove";
    return RequestChange(user, Format("/Browse/Favourite.json?ID=%d", saveID) + KeyParameter(user) + mode);
}

RequestStatus Client::AddComment(int saveID, const std::string& comment)
{
    // The same path that GetCommentsAsync reads from; the form part turns the request into a POST.
    return RequestChange(GetUser(), Format("/Browse/Comments.json?ID=%d", saveID), {{"Comment", comment}});
}

RequestPointer<Bytes> Client::GetSaveDataAsync(int saveID, int saveDate)
{
    // The content is wanted as raw bytes, so this request takes no parser, unlike the other
    // asynchronous ones.
    return std::make_unique<WebRequest>(SaveDataUrl(saveID, saveDate));
}

RequestPointer<SaveInfo> Client::GetSaveAsync(int saveID, int saveDate) const
{
    return MakeAPIRequest(MakeGetRequest(SaveInfoUrl(saveID, saveDate), CredentialsOf(GetUser())), ParseSaveInfoReply);
}

RequestPointer<std::vector<SaveComment>> Client::GetCommentsAsync(int saveID, int start, int count)
{
    const std::string path = Format("/Browse/Comments.json?ID=%d&Start=%d&Count=%d", saveID, start, count);
    return MakeAPIRequest({ApiUrl(path)}, ParseCommentsReply);
}

RequestPointer<UserInfo> Client::GetUserInfoAsync(const std::string& username)
{
    return MakeAPIRequest({ApiUrl("/User.json?Name=" + URLEncode(username))}, ParseUserInfoReply);
}

RequestPointer<ProfileSaved> Client::SaveUserInfoAsync(const UserInfo& info) const
{
    const std::vector<FormPart> parts{{"Biography", info.biography}, {"Location", info.location}};
    // The parser folds the server's verdict into a result that is there or not, as this call
    // leaves no reason in `lastError`.
    return MakeAPIRequest(MakeMultipartRequest(ApiUrl("/Profile.json"), parts, CredentialsOf(GetUser())),
                          ParseProfileSaved);
}
