#pragma once

#include "graphics/Graphics.h"
#include "gui/toolkit/Host.h"
#include "gui/toolkit/Window.h"

#include <ctime>

namespace ui {

constexpr Point ScreenSize{ScreenWidth, ScreenHeight};

/// Keeps the stack of windows. Only the top one is live; behind it stands a darkened picture of the screen as it was
/// when that window was pushed. There is one manager at a time, used by the main thread only; make it before the
/// first window.
class WindowManager {
public:
    /// Nothing that is disposed of gets deleted while one of these exists. The manager holds one whenever it calls a
    /// window; so should other code that calls into screens.
    class DispatchScope {
    public:
        DispatchScope();
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
    };

    WindowManager(Graphics& graphics, Host& host);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    static WindowManager& Instance();

    // Settings, which the main loop follows.
    float fpsLimit = 60; ///< 2 or less for no cap
    int scale = 1;       ///< 1 or 2
    bool fullscreen = false;
    bool fastQuit = true; ///< closing the program's window quits at once
    Point maximumSize;    ///< the desktop's

    /// The processor time at the latest tick. The script watchdog measures from it, and resets it.
    std::clock_t tickClock = 0;

    // Kept up to date by the manager.
    Point pointer;
    int buttons = 0;    ///< the numbers of the held mouse buttons, OR-ed together: good only to test for zero
    int frameCount = 0; ///< frames drawn, modulo 7200
    float timeStep = 1; ///< the length of a frame in sixtieths of a second
    float measuredFps = 0;

    Graphics& GetGraphics() { return graphics; }
    Host& GetHost() { return host; }

    bool IsRunning() const { return running; }
    /// Ends the main loop, and every loop nested in it.
    void Quit() { running = false; }

    bool IsFrameRateCapped() const { return fpsLimit > 2; }
    void SetMeasuredFps(float fps);

    /// The top window; null when there is none.
    Window* GetWindow() const { return stack.empty() ? nullptr : stack.back().window; }
    bool IsStacked(const Window& window) const;
    /// A window may stand on the stack more than once.
    void PushWindow(Window& window);
    /// Uncovers the window below, if any. The popped window is neither told nor deleted.
    void PopWindow();

    /// Runs the main loop until a self-owning window has closed. If the program quits first, closes the window.
    void RunModal(Window& window);

    // The main loop's side. Points are in unscaled screen pixels.
    void Tick();
    void Draw();
    void HandleKeyPress(const KeyEvent& event);
    void HandleKeyRelease(const KeyEvent& event);
    void HandleMouseMove(Point at);
    void HandleMouseDown(Point at, MouseButton button);
    void HandleMouseUp(Point at, MouseButton button);
    void HandleMouseWheel(Point at, int delta);
    /// The user closes the program's window: quits, or without fastQuit closes the top window and quits after the last.
    void HandleCloseRequest();

private:
    friend class Window;
    friend struct Dispose;
    friend void Adopt(std::unique_ptr<Window> window);

    struct Layer {
        Window* window;
        PixelBuffer backdrop; ///< empty for the first window
        Point pointerWhenCovered;
    };

    void RemoveWindow(const Window& window);
    void AnnounceUncovering();
    void DarkenBackdrop();
    void RetireDyingWindows();
    void DeleteRetired();

    template <class Call>
    void WithTopWindow(Call call);

    static inline WindowManager* instance = nullptr;

    Graphics& graphics;
    Host& host;
    bool running = true;
    std::vector<Layer> stack;
    /// The top window has not been told yet that it is live again.
    bool uncovered = false;
    int darkeningTicksLeft = 0;

    int dispatchDepth = 0;
    std::vector<std::unique_ptr<Window>> selfOwning;
    /// Waiting for the outermost dispatch to end.
    std::vector<std::unique_ptr<Disposable>> retired;
};

} // namespace ui
