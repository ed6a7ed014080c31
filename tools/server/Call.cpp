/*
 * Reads the fields of a question and settles who is asking and what they may do. The checks build
 * on each other: FindSession matches the session, UserID turns it into an id, and RequireUser
 * turns that into an account or refuses. Handlers can therefore use what the Require methods
 * return without a null check.
 */
#include "server/Call.h"

#include "server/Secrets.h"

#include <charconv>

namespace server {

std::string Call::Text(const std::string& field) const
{
    const auto entry = question.fields.find(field);
    return entry == question.fields.end() ? "" : entry->second;
}

std::string Call::Text(const std::string& field, std::size_t maxLength) const
{
    std::string text = Text(field);
    if (text.size() > maxLength)
        throw Refusal(field + " is longer than " + std::to_string(maxLength) + " characters");
    return text;
}

int Call::Number(const std::string& field) const
{
    return ToNumber(Text(field));
}

const Session* Call::FindSession() const
{
    const Account* account = database.FindAccount(ToNumber(question.userID));
    if (!account || folder.IsBanned(account->name))
        return nullptr;
    // The database holds only digests, so the id that was sent is digested before it is compared.
    const auto session = std::ranges::find(account->sessions, Digest(question.sessionID), &Session::idDigest);
    return session == account->sessions.end() ? nullptr : &*session;
}

int Call::UserID() const
{
    return FindSession() ? ToNumber(question.userID) : 0;
}

Account& Call::RequireUser() const
{
    // UserID gives 0 without a valid session, and FindAccount finds nothing for 0.
    if (Account* account = database.FindAccount(UserID()))
        return *account;
    throw Refusal("Your session is not valid, please log in again");
}

Account& Call::RequireUserAndKey() const
{
    Account& account = RequireUser();
    // The list of banned users is read afresh on each lookup, so this one can fail even though
    // RequireUser has just succeeded.
    const Session* session = FindSession();
    if (!session || session->keyDigest != Digest(Text("Key")))
        throw Refusal("Wrong session key");
    return account;
}

void Call::RequireControl(const Account& user, const Save& save) const
{
    if (save.owner != user.id && folder.ElevationOf(user.name) == Elevation::None)
        throw Refusal("This save is not yours");
}

Save& Call::RequireSave() const
{
    if (Save* save = database.FindSave(Number("ID")))
        return *save;
    throw Refusal("There is no such save");
}

int ToNumber(std::string_view text)
{
    int number = 0;
    // On failure from_chars leaves the number at 0. "12ab" gives 12, while "ab" and "99999999999"
    // give 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Answer JsonAnswer(const Json& value)
{
    return {FormatJson(value), "application/json"};
}

Answer Accepted(Json details)
{
    details["Status"] = 1;
    return JsonAnswer(details);
}

} // namespace server
