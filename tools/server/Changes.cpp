/*
 * Carries out the calls by which users change saves: uploads, withdrawals, votes, favourites,
 * tags, comments and reports. Each handler first establishes the user, then checks the fields and
 * the save, and alters the call's copy of the database. A Refusal thrown halfway therefore leaves
 * no partial change behind. Only Upload writes files as well.
 */
#include "server/Handlers.h"
#include "server/Pictures.h"
#include "simulation/save/ParseException.h"

namespace server {
namespace {

constexpr std::size_t MaxSaveNameLength = 256;
constexpr std::size_t MaxTextLength = 8192;
constexpr std::size_t MaxTagLength = 32;
constexpr std::size_t MaxTags = 32;

// Blank text is refused, but the text that passes is returned untrimmed.
std::string RequireText(const Call& call, const std::string& field, std::size_t maxLength)
{
    std::string text = call.Text(field, maxLength);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw Refusal(field + " must not be empty");
    return text;
}

/// Which of two words a field holds.
bool Chooses(const Call& call, const std::string& field, const char* word, const char* otherWord)
{
    const std::string choice = call.Text(field);
    if (choice != word && choice != otherWord)
        throw Refusal("Unknown " + field);
    return choice == word;
}

// Turns a failure to parse the save into a refusal, so that the user learns the reason.
Bytes RequireThumbnail(const Bytes& data)
{
    try {
        return MakeThumbnail(data);
    } catch (const ParseException& error) {
        throw Refusal(std::string("The save cannot be read: ") + error.what());
    }
}

/// The user's save of that name; a new one, without revisions so far, when there is none.
Save& FindOrAddSave(Database& database, int owner, const std::string& name)
{
    for (auto& [id, save] : database.saves)
        if (save.owner == owner && save.name == name)
            return save;
    // The counter only grows, so the id of a withdrawn save is not given out again.
    const int id = ++database.lastSaveID;
    return database.saves[id] = {id, owner, name};
}

void SetMember(std::set<int>& set, int member, bool present)
{
    if (present)
        set.insert(member);
    else
        set.erase(member);
}

void AddTag(Save& save, const std::string& tag)
{
    // This comes before the limit, so adding a tag that the save already has succeeds even when
    // the save is full.
    if (std::ranges::count(save.tags, tag) > 0)
        return;
    if (save.tags.size() >= MaxTags)
        throw Refusal("This save has enough tags");
    save.tags.push_back(tag);
}

} // namespace

Answer Upload(Call& call)
{
    const Account& user = call.RequireUser();
    // A new save has no revision until the end of this function. ParseDatabase rejects such a
    // save, so the date must be added before returning.
    Save& save = FindOrAddSave(call.database, user.id, RequireText(call, "Name", MaxSaveNameLength));
    save.description = call.Text("Description", MaxTextLength);
    save.published = Chooses(call, "Publish", "Public", "Private");

    // The date names the revision and orders the listings by date, so no two uploads share one.
    int latest = 0;
    // A save just added has no revisions yet, and calling back() on an empty vector is undefined.
    // For the others the last date is the highest, since they rise.
    for (const auto& [id, other] : call.database.saves)
        latest = std::max(latest, other.revisions.empty() ? 0 : other.revisions.back());
    // If the clock says 1000 and the latest upload has 1000 or even 1005, the new date is 1001 or
    // 1006. This also keeps the dates of each save rising, as the binary search in FindRevision
    // requires.
    const int date = std::max(int(std::time(nullptr)), latest + 1);
    const Bytes data = ToBytes(call.Text("Data"));
    // The thumbnail is made before WriteRevision starts, so data that cannot be parsed leaves no
    // file behind.
    call.folder.WriteRevision(save.id, date, data, RequireThumbnail(data));
    save.revisions.push_back(date);
    return {"OK " + std::to_string(save.id)};
}

Answer Withdraw(Call& call)
{
    const Account& user = call.RequireUserAndKey();
    Save& save = call.RequireSave();
    call.RequireControl(user, save);
    // The key is copied because save.id lies inside the entry being erased. The reference `save`
    // is dangling after that.
    if (Chooses(call, "Mode", "Delete", "Unpublish"))
        call.database.saves.erase(int(save.id));
    else
        save.published = false;
    return Accepted();
}

Answer Vote(Call& call)
{
    const Account& user = call.RequireUser();
    Save& save = call.RequireSave();
    if (save.owner == user.id)
        throw Refusal("You cannot vote on your own save");
    const bool up = Chooses(call, "Action", "Up", "Down");
    // Setting one side and clearing the other keeps a user in at most one of the sets. Repeating a
    // vote changes nothing, and the opposite vote moves the user across.
    SetMember(save.votersUp, user.id, up);
    SetMember(save.votersDown, user.id, !up);
    return {"OK"};
}

Answer Favour(Call& call)
{
    const Account& user = call.RequireUserAndKey();
    // Any other mode, even a missing one, adds the favourite.
    SetMember(call.RequireSave().favouredBy, user.id, call.Text("Mode") != "Remove");
    return Accepted();
}

Answer EditTag(Call& call)
{
    const Account& user = call.RequireUserAndKey();
    Save& save = call.RequireSave();
    const std::string tag = RequireText(call, "Tag", MaxTagLength);
    // Any user with a session and its key may add a tag, but deleting one takes the owner or
    // staff. Deleting a tag that is not there changes nothing.
    if (Chooses(call, "Op", "add", "delete")) {
        AddTag(save, tag);
    } else {
        call.RequireControl(user, save);
        std::erase(save.tags, tag);
    }
    return Accepted({{"Tags", save.tags}});
}

Answer AddComment(Call& call)
{
    const Account& user = call.RequireUser();
    const std::string text = RequireText(call, "Comment", MaxTextLength);
    // New comments go to the end, and ListComments relies on that order to show the newest first.
    call.RequireSave().comments.push_back({user.id, text});
    return Accepted();
}

Answer Report(Call& call)
{
    const Account& user = call.RequireUserAndKey();
    const std::string reason = RequireText(call, "Reason", MaxTextLength);
    call.RequireSave().reports.push_back({user.id, reason});
    return Accepted();
}

} // namespace server
