#pragma once

#include "gui/toolkit/Host.h"
#include "platform/Clipboard.h"
#include "platform/FramePacer.h"
#include "platform/SdlWindow.h"

#include <cstdint>
#include <optional>

union SDL_Event;

/// The only driver of the user interface, and the toolkit's host. A program is put together in this order:
///
///     InstallFaultHandlers();
///     SdlWindow window(scale, fullscreen);
///     MainLoop loop(window, periodicWork);
///     Graphics graphics;
///     ui::WindowManager manager(graphics, loop);
///     manager.scale = window.GetScale();
///     manager.fullscreen = fullscreen;
///     manager.maximumSize = window.GetDesktopSize();
///     FaultScreen faultScreen(window, graphics);
///     // push the first window
///     loop.RunMainLoop();
class MainLoop final : public ui::Host {
public:
    /// `periodicWork` runs after the first frame, and then whenever more than a quarter of a second has passed.
    MainLoop(SdlWindow& window, std::function<void()> periodicWork);

    /// Returns when the window manager quits.
    void RunMainLoop();

    void RunLoopUntil(const std::function<bool()>& finished) override;
    void SetClipboardText(const std::string& text) override { clipboard.SetText(text); }
    std::string GetClipboardText() override { return clipboard.GetText(); }
    int GetKeyModifiers() override;
    std::chrono::milliseconds Now() override;
    void OpenUri(const std::string& uri) override;

private:
    using Clock = std::chrono::steady_clock;
    using Ticks = std::uint32_t; ///< SDL's milliseconds since start-up, which wrap after 49 days

    void HandleEvent(const SDL_Event& event);
    void ShowFrame();
    void PaceFrame();
    void RunPeriodicWorkIfDue();

    SdlWindow& window;
    Clipboard clipboard;
    std::function<void()> periodicWork;
    /// None before the first frame, so that the first frame does the work.
    std::optional<Ticks> lastPeriodicWork;
    /// Shared by nested loops, so that the time spent in a blocking dialogue does not count as one long frame.
    FramePacer pacer;
    Ticks lastFrameEnd = 0;
};
