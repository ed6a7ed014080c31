#pragma once

#include "graphics/Surface.h"
#include "gui/toolkit/Point.h"

struct SDL_Surface;

/// The program's window. When video cannot start, says so on standard error and from then on shows nothing.
class SdlWindow {
public:
    /// Starts SDL's video and sets the first mode.
    SdlWindow(int scale, bool fullscreen);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Any scale but 2 counts as 1. Does nothing when the mode is set already.
    void SetVideoMode(int scale, bool fullscreen);

    bool IsOpen() const { return surface != nullptr; }
    int GetScale() const { return scale; }
    ui::Point GetDesktopSize() const { return desktopSize; }

    /// Shows a frame of ScreenWidth x ScreenHeight.
    void BlitScreen(const Surface& frame);

private:
    void InitialiseVideo();

    bool videoStarted = false;
    SDL_Surface* surface = nullptr; ///< SDL's own
    int scale = 0;                  ///< 0 until the first mode
    bool fullscreen = false;
    ui::Point desktopSize;
};

/// Copies a frame into the top left corner of a locked surface of any true-colour format, making a square of `scale`
/// pixels a side of each of its pixels. What does not fit is left out.
void BlitFrame(const Surface& frame, int scale, SDL_Surface& target);
