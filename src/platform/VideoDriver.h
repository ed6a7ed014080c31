#pragma once

/// Unless SDL_VIDEODRIVER names a driver, makes SDL use X11 and nothing else, and tells whether an X display opens.
/// When none does, says so on standard error. Call it before anything else starts.
bool ChooseVideoDriver();
