#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace ui {

/// What the toolkit needs of the world outside it. The platform layer is one host, the tests' driver another.
class Host {
public:
    virtual ~Host() = default;

    /// Runs the main loop, nested inside the caller, until `finished` holds or the program quits.
    virtual void RunLoopUntil(const std::function<bool()>& finished) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() = 0;

    /// The modifier keys that are held, as SDL 1.2's bit set.
    virtual int GetKeyModifiers() = 0;

    /// A monotonic clock, counted from an arbitrary moment.
    virtual std::chrono::milliseconds Now() = 0;

    /// Shows a web page in the desktop's browser.
    virtual void OpenUri(const std::string& uri) = 0;
};

} // namespace ui
