#pragma once

#include "client/http/HttpMessage.h"

#include <string>
#include <string_view>

enum class Elevation { Admin, Mod, None };

/// "Admin", "Mod" or "None", as the server and the preference file spell it. Any other name reads as none.
const char* ElevationName(Elevation elevation);
Elevation ElevationFromName(std::string_view name);

/// Who is logged in.
struct User {
    int userID = 0;         ///< 0 for nobody
    std::string username;   ///< as typed at login
    std::string sessionID;  ///< proves the user, in a header of the request
    std::string sessionKey; ///< confirms a change to a save, in the query
    Elevation userElevation = Elevation::None;

    bool IsLoggedIn() const { return userID != 0; }

    /// Administrators and moderators may manage everybody's saves.
    bool IsStaff() const { return userElevation != Elevation::None; }

    /// Whether the user has an owner's rights over the saves of that author.
    bool Manages(std::string_view author) const { return IsStaff() || (IsLoggedIn() && username == author); }

    bool operator==(const User&) const = default;
};

/// What proves the user to the server; empty for nobody.
HttpCredentials CredentialsOf(const User& user);
