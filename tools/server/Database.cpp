/*
 * Converts the database to and from JSON and looks up its records. ParseDatabase checks what other
 * code takes for granted, that every save has an owner and a revision.
 */
#include "server/Database.h"

#include "client/Json.h"

#include <algorithm>

namespace server {

// Only the fields listed here are stored, and reading throws when one is missing from the file. A
// type comes before those that contain it, so that its conversion is already declared.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Session, idDigest, keyDigest)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, name, passwordHash, location, biography, sessions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Remark, author, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Save, id, owner, name, description, published, views, revisions, tags, votersUp,
                                   votersDown, favouredBy, comments, reports)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Database, accounts, saves, lastSaveID)

std::optional<int> Save::FindRevision(int date) const
{
    // With the dates 100 and 200, 0 gives 200, 100 gives itself and 150 gives nothing.
    if (date == 0)
        return revisions.back();
    return std::ranges::binary_search(revisions, date) ? std::optional(date) : std::nullopt;
}

Account* Database::FindAccount(int id)
{
    // The pointer leads into a vector, so adding an account may invalidate it.
    return id >= 1 && id <= std::ssize(accounts) ? &accounts[id - 1] : nullptr;
}

Account* Database::FindAccount(const std::string& name)
{
    const auto account = std::ranges::find(accounts, name, &Account::name);
    return account == accounts.end() ? nullptr : &*account;
}

Save* Database::FindSave(int id)
{
    const auto entry = saves.find(id);
    return entry == saves.end() ? nullptr : &entry->second;
}

std::string FormatDatabase(const Database& database)
{
    return FormatJson(nlohmann::json(database));
}

Database ParseDatabase(std::string_view text)
{
    Database database = nlohmann::json::parse(text);
    for (const auto& [id, save] : database.saves)
        if (save.revisions.empty() || !database.FindAccount(save.owner))
            throw std::runtime_error("save " + std::to_string(id) + " lacks an owner or a revision");
    return database;
}

} // namespace server
