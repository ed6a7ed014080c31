#pragma once

#include <span>
#include <string>

/// What the command line asks for. A text that was not given is empty.
struct Arguments {
    std::string scale;  ///< "scale:N": the size of a pixel, 1 or 2
    std::string proxy;  ///< "proxy:HOST:PORT", or "proxy:false" for none
    bool kiosk = false; ///< "kiosk": full screen
    std::string open;   ///< "open PATH": a save file to load
    std::string ddir;   ///< "ddir PATH": the directory of the preferences, stamps and saves
    std::string qxsave; ///< "qxsave LINK": an online save to load; ends the command line
};

/// `words` are the arguments after the program's name. Unknown ones are ignored; of two alike the later counts.
Arguments ReadArguments(std::span<const char* const> words);

/// What start-up needs before there is a window.
struct StartupSettings {
    int scale;
    bool fullscreen;
    std::string proxy;
};

class Preferences;

/// The preferences, overridden by the arguments. What the arguments set is stored for later runs.
StartupSettings ApplyArguments(const Arguments& arguments, Preferences& preferences);
