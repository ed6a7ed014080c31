/*
 * Sorts the words of the command line into an Arguments record, then stores what was given in the
 * preferences and reads the start-up settings back from them.
 */
#include "startup/CommandLine.h"

#include "client/Preferences.h"
#include "common/Text.h"

Arguments ReadArguments(std::span<const char* const> words)
{
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); i++) {
        const std::string_view word = words[i];
        // A word that needs a value but comes last is ignored, which keeps words[++i] in range.
        const bool hasValue = i + 1 < words.size();
        if (word.starts_with("scale:")) {
            arguments.scale = word.substr(word.find(':') + 1);
        } else if (word.starts_with("proxy:")) {
            // Cut at the first colon only, so "proxy:host:80" gives "host:80".
            arguments.proxy = word.substr(word.find(':') + 1);
        } else if (word.starts_with("kiosk")) {
            arguments.kiosk = true;
        } else if (word == "open" && hasValue) {
            arguments.open = words[++i];
        } else if (word == "ddir" && hasValue) {
            arguments.ddir = words[++i];
        } else if (word == "qxsave" && hasValue) {
            // A link comes from a web page, which must not be able to add arguments of its own.
            arguments.qxsave = words[++i];
            break;
        }
    }
    return arguments;
}

StartupSettings ApplyArguments(const Arguments& arguments, Preferences& preferences)
{
    // Without the word the stored preference stays as it is; nothing here turns full screen off.
    if (arguments.kiosk)
        preferences.SetPrefBool("Fullscreen", true);
    if (!arguments.scale.empty())
        preferences.SetPrefInteger("Scale", StringToInt(arguments.scale));
    if (!arguments.proxy.empty())
        preferences.SetPrefString("Proxy", arguments.proxy == "false" ? "" : arguments.proxy);
    // Read back rather than taken from the arguments, so that values stored by earlier runs fill
    // in for those not given.
    return {preferences.GetPrefInteger("Scale", 1), preferences.GetPrefBool("Fullscreen", false),
            preferences.GetPrefString("Proxy", "")};
}
