#pragma once

#include "gui/toolkit/Window.h"

/// A self-contained window with no controller behind it, made with `ui::Open`. It is on the stack from the start of
/// its construction, so a message that the constructor opens lies above it.
class WindowActivity : public ui::Window {
public:
    WindowActivity(ui::Point position, ui::Point size) : Window(position, size) { Show(); }

    /// Closes the activity for good.
    virtual void Exit() { SelfDestruct(); }
};
