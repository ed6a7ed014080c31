/*
 * Keeps the settings in one JSON tree and translates between its values and plain C++ types. The
 * typed getters and setters all end in the two accessors of the document, which split the dotted
 * path and walk the tree under a lock. Unsigned numbers, and signed ones by way of them, travel as
 * hexadecimal texts through the string functions.
 */
#include "client/Preferences.h"

#include "client/Json.h"
#include "common/Text.h"

#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>

namespace {

std::vector<std::string> SplitPath(std::string_view path)
{
    std::vector<std::string> segments;
    while (!path.empty()) {
        // Without a further dot, find gives npos and the segment is the whole rest. Empty segments
        // are dropped, so "A..B" leads to the same place as "A.B", and an empty path means the
        // root.
        const std::string_view segment = path.substr(0, path.find('.'));
        if (!segment.empty())
            segments.emplace_back(segment);
        // The last segment has no dot behind it, and removing more than is there would be
        // undefined behaviour.
        path.remove_prefix(std::min(segment.size() + 1, path.size()));
    }
    return segments;
}

std::string ToHex(unsigned value)
{
    return Format("%x", value);
}

unsigned FromHex(std::string_view text, unsigned fallback)
{
    unsigned value = fallback;
    // On failure, overflow included, from_chars leaves `value` alone, so the fallback survives.
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

} // namespace

// The tree and the mutex that guards it. Reading hands out a copy, so no reference into the tree
// is used after the lock is released.
struct Preferences::Document {
    std::optional<Json> GetPrefValue(std::string_view path)
    {
        const std::lock_guard lock(mutex);
        const Json* current = &root;
        for (const std::string& segment : SplitPath(path)) {
            // This is also false when `current` is no object, so a path that runs through a number
            // or a text ends as missing instead of throwing.
            if (!current->contains(segment))
                return std::nullopt;
            current = &current->at(segment);
        }
        return std::make_optional<Json>(*current);
    }

    void SetPrefValue(std::string_view path, Json value)
    {
        const std::lock_guard lock(mutex);
        Json* current = &root;
        for (const std::string& segment : SplitPath(path)) {
            // Indexing a number or a text by name would throw. Setting "A.B" while A holds 5
            // therefore turns A into an object with the single member B.
            if (!current->is_object())
                *current = Json::object();
            current = &(*current)[segment];
        }
        *current = std::move(value);
    }

    std::mutex mutex;
    Json root = Json::object();
};

Preferences::Preferences(std::string_view text) : configDocument(std::make_unique<Document>())
{
    if (text.empty())
        return;
    ParsedJson parsed = ParseJson(text, Json::value_t::object);
    if (parsed.error.empty())
        configDocument->root = std::move(parsed.value);
    else
        std::fprintf(stderr, "Error: Could not read data from prefs: %s\n", parsed.error.c_str());
}

Preferences::~Preferences() = default;

bool Preferences::GetPrefBool(std::string_view path, bool defaultValue) const
{
    // Compared as JSON instead of converted: a stored 1 or "true" has another type than true and
    // gives false without an exception.
    return configDocument->GetPrefValue(path).value_or(defaultValue) == true;
}

std::string Preferences::GetPrefString(std::string_view path, const std::string& defaultValue) const
{
    return JsonAsText(configDocument->GetPrefValue(path).value_or(defaultValue));
}

std::vector<std::string> Preferences::GetPrefStringArray(std::string_view path) const
{
    return JsonList(configDocument->GetPrefValue(path).value_or(nullptr), JsonAsText);
}

int Preferences::GetPrefInteger(std::string_view path, int defaultValue) const
{
    // The detour through unsigned keeps negative numbers: -1 is stored as "ffffffff" and comes
    // back as -1.
    return int(GetPrefUInteger(path, unsigned(defaultValue)));
}

unsigned Preferences::GetPrefUInteger(std::string_view path, unsigned defaultValue) const
{
    return FromHex(GetPrefString(path, ""), defaultValue);
}

std::vector<unsigned> Preferences::GetPrefUIntegerArray(std::string_view path) const
{
    std::vector<unsigned> values;
    // An unreadable element becomes 0 instead of being skipped, so the others keep their
    // positions.
    for (const std::string& text : GetPrefStringArray(path))
        values.push_back(FromHex(text, 0));
    return values;
}

void Preferences::SetPrefBool(std::string_view path, bool value)
{
    configDocument->SetPrefValue(path, value);
}

void Preferences::SetPrefString(std::string_view path, const std::string& value)
{
    configDocument->SetPrefValue(path, value);
}

void Preferences::SetPrefStringArray(std::string_view path, const std::vector<std::string>& values)
{
    configDocument->SetPrefValue(path, values);
}

void Preferences::SetPrefInteger(std::string_view path, int value)
{
    SetPrefUInteger(path, unsigned(value));
}

void Preferences::SetPrefUInteger(std::string_view path, unsigned value)
{
    SetPrefString(path, ToHex(value));
}

void Preferences::SetPrefUIntegerArray(std::string_view path, const std::vector<unsigned>& values)
{
    std::vector<std::string> texts;
    for (const unsigned value : values)
        texts.push_back(ToHex(value));
    SetPrefStringArray(path, texts);
}

User Preferences::GetPrefUser() const
{
    // One copy is taken under a single lock, and the members are read from that. Null stands in
    // for a missing user and gives an ID of 0 and empty texts.
    const Json user = configDocument->GetPrefValue("User").value_or(nullptr);
    return {.userID = JsonInt(user, "ID"),
            .username = JsonText(user, "Username"),
            .sessionID = JsonText(user, "SessionID"),
            .sessionKey = JsonText(user, "SessionKey"),
            .userElevation = ElevationFromName(JsonText(user, "Elevation"))};
}

void Preferences::SetPrefUser(const User& user)
{
    // Null replaces the whole member, so nothing of the former session stays in the document.
    if (!user.IsLoggedIn())
        return configDocument->SetPrefValue("User", nullptr);
    // Stored as a JSON number, because GetPrefUser reads it with JsonInt; the hexadecimal text of
    // SetPrefInteger would read as 0 there.
    configDocument->SetPrefValue("User.ID", user.userID);
    SetPrefString("User.SessionID", user.sessionID);
    SetPrefString("User.SessionKey", user.sessionKey);
    SetPrefString("User.Username", user.username);
    SetPrefString("User.Elevation", ElevationName(user.userElevation));
}

std::string Preferences::FormatPrefs() const
{
    // Held while the text is being built, since another thread may be changing the tree.
    const std::lock_guard lock(configDocument->mutex);
    return FormatJson(configDocument->root);
}
