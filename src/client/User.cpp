#include "client/User.h"

const char* ElevationName(Elevation elevation)
{
    switch (elevation) {
    case Elevation::Admin: return "Admin";
    case Elevation::Mod: return "Mod";
    default: return "None";
    }
}

Elevation ElevationFromName(std::string_view name)
{
    for (const Elevation elevation : {Elevation::Admin, Elevation::Mod})
        if (name == ElevationName(elevation))
            return elevation;
    return Elevation::None;
}

HttpCredentials CredentialsOf(const User& user)
{
    if (!user.IsLoggedIn())
        return {};
    return {.userID = std::to_string(user.userID), .sessionKey = user.sessionID};
}
