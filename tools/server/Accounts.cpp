/*
 * Answers the requests about accounts: start-up, logging in, and showing or editing a profile.
 * Each handler reads its fields from the call and builds a JSON reply; what it cannot accept is
 * thrown as a Refusal. There is no separate registration, since logging in under an unused name
 * opens the account.
 */
#include "common/Text.h"
#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

// For each account; one more login drops the oldest session.
constexpr std::size_t MaxSessions = 16;
constexpr std::size_t MaxNameLength = 32;
constexpr std::size_t MaxLocationLength = 256;
constexpr std::size_t MaxBiographyLength = 8192;

Json NotificationList(const DataFolder& folder)
{
    // Made an array explicitly, so that a folder without notifications gives an empty list and not
    // null.
    Json list = Json::array();
    for (const ServerNotification& notification : folder.Notifications())
        list.push_back({{"Text", notification.text}, {"Link", notification.link}});
    return list;
}

Account& OpenAccount(Database& database, const std::string& name, const std::string& password)
{
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (name.empty() || !std::ranges::all_of(name, allowed))
        throw Refusal("A name is made of letters, digits, - and _");
    // Searches ignore the case of names, and so would most readers.
    for (const Account& other : database.accounts)
        if (ToLower(other.name) == ToLower(name))
            throw Refusal("That name is spelt " + other.name);

    // IDs count from 1 in the order of opening, so the fourth account gets 4 and 0 is left to mean
    // no user, as Startup reads it. Taking an account out of the list would make a later ID repeat
    // one in use.
    database.accounts.push_back({int(database.accounts.size()) + 1, name, HashPassword(password)});
    return database.accounts.back();
}

// The first login under a name sets its password, and later ones have to match it.
Account& CheckOrOpenAccount(Database& database, const std::string& name, const std::string& password)
{
    Account* account = database.FindAccount(name);
    if (!account)
        return OpenAccount(database, name, password);
    if (!PasswordMatches(account->passwordHash, password))
        throw Refusal("Username or password incorrect");
    return *account;
}

} // namespace

Answer Startup(Call& call)
{
    Json reply{{"Session", call.UserID() != 0},
               {"Notifications", NotificationList(call.folder)},
               {"MessageOfTheDay", call.folder.MessageOfTheDay()}};
    // The reply has an "Updates" entry only when there is an update to offer.
    if (const std::optional<UpdateInfo> update = call.folder.LatestUpdate())
        reply["Updates"]["Stable"] = {{"Major", update->major},
                                      {"Minor", update->minor},
                                      {"Build", update->build},
                                      {"File", "/Updates/" + URLEncode(update->file)}};
    return JsonAnswer(reply);
}

Answer LogIn(Call& call)
{
    // The client's digest of the password is all that the server ever sees, so it serves as the password.
    const std::string name = call.Text("Username", MaxNameLength), password = call.Text("Hash");
    // Checked before the account is looked up, or a new account could be opened with an empty
    // password.
    if (password.empty())
        throw Refusal("The password is missing");
    // Also before the lookup, so that a banned name neither opens an account nor starts a session.
    if (call.folder.IsBanned(name))
        throw Refusal("This account is banned. Ban expire in due course");
    Account& account = CheckOrOpenAccount(call.database, name, password);

    const std::string sessionID = NewToken(), sessionKey = NewToken();
    // Sessions are kept oldest first. With 16 in the list, the first goes before the new one is
    // added, so there are never more than 16 after a login.
    if (account.sessions.size() >= MaxSessions)
        account.sessions.erase(account.sessions.begin());
    // Only digests are stored; the tokens themselves go out in this one reply and cannot be read
    // back from the database.
    account.sessions.push_back({Digest(sessionID), Digest(sessionKey)});

    return Accepted({{"UserID", account.id},
                     {"SessionID", sessionID},
                     {"SessionKey", sessionKey},
                     {"Elevation", ElevationName(call.folder.ElevationOf(name))},
                     {"Notifications", NotificationList(call.folder)}});
}

Answer ShowProfile(Call& call)
{
    const Account* account = call.database.FindAccount(call.Text("Name"));
    if (!account)
        return NotFound();
    const Json user{{"ID", account->id},
                    {"Username", account->name},
                    {"Location", account->location},
                    {"Biography", account->biography}};
    return JsonAnswer({{"User", user}});
}

Answer EditProfile(Call& call)
{
    Account& account = call.RequireUser();
    // Both fields are replaced, so a client that changes one must send the other again too.
    account.location = call.Text("Location", MaxLocationLength);
    account.biography = call.Text("Biography", MaxBiographyLength);
    return Accepted();
}

} // namespace server
