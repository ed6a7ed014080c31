// A preference file. Whatever it held, what is set afterwards must be there at the next start.

#include "client/Preferences.h"

#include "fuzz/Fuzz.h"

void Fuzz(ByteView input)
{
    Preferences preferences(AsText(input));
    // Each path is read as every type, so whatever type the input gave it, the other getters meet
    // a value that does not fit. The results are dropped.
    for (const char* path : {"Scale", "Proxy", "Renderer.RenderModes", "Console.History", "User.ID"}) {
        preferences.GetPrefBool(path, false);
        preferences.GetPrefString(path, "");
        preferences.GetPrefStringArray(path);
        preferences.GetPrefInteger(path, 0);
        preferences.GetPrefUInteger(path, 0);
        preferences.GetPrefUIntegerArray(path);
    }
    const User user = preferences.GetPrefUser();
    const int number = -int(ChoiceOf(input));

    preferences.SetPrefUser(user);
    preferences.SetPrefInteger("Renderer.ColourMode", number);
    preferences.SetPrefStringArray("Console.History", {std::string(AsText(input))});

    const Preferences nextStart(preferences.FormatPrefs());
    // The number is a negated sum of bytes, zero or less for any sum that fits an int, so the
    // default of 1 cannot pass for it.
    Require(nextStart.GetPrefInteger("Renderer.ColourMode", 1) == number, "a setting was lost");
    Require(!user.IsLoggedIn() || nextStart.GetPrefUser() == user, "the session was lost");
}
