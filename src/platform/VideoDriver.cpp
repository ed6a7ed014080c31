#include "platform/VideoDriver.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

bool ChooseVideoDriver()
{
    // Left to choose, SDL falls back from X11 to drawing the game as text in the terminal, or to drivers that show
    // nothing at all, and the game runs on unseen. A driver that is named stays: the tests name "dummy".
    if (const char* named = std::getenv("SDL_VIDEODRIVER"); named && *named)
        return true;

    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        std::fputs("Quorva needs an X display: DISPLAY is not set.\n", stderr);
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (!display) {
        std::fprintf(stderr, "Quorva needs an X display: cannot open %s.\n", name);
        return false;
    }
    XCloseDisplay(display);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return true;
}
