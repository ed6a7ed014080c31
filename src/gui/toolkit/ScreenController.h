#pragma once

#include "gui/toolkit/Window.h"

#include <functional>

/// Tells the opener of a screen that it has closed. The screen's result can still be read.
using ControllerCallback = std::function<void()>;

/// The base of a screen that is built as controller, model and view. The controller holds the other two as members;
/// its opener holds it in a `ui::Owned`, calls `Show`, and may let go of it at any time, even inside the callback.
class ScreenController : public ui::Disposable {
public:
    virtual ui::Window& GetView() = 0;

    void Show();

    /// Takes the view off the window stack, calls the callback and marks the screen as exited.
    virtual void Exit();
    bool HasExited() const { return exited; }

    void Withdraw() override { GetView().Withdraw(); }

protected:
    explicit ScreenController(ControllerCallback closed = {}) : closed(std::move(closed)) {}

private:
    ControllerCallback closed;
    bool exited = false;
};
