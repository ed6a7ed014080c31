/*
 * Turns SDL events into calls on the window manager and runs the frame cycle: handle events, tick,
 * draw, blit, sleep for the frame-rate cap, then do the periodic work. A loop can be nested in
 * another one's handlers, so what they share, such as the end of the last frame, is kept in
 * members.
 */
#include "platform/MainLoop.h"

#include "common/System.h"
#include "gui/toolkit/WindowManager.h"
#include "platform/FaultScreen.h"

#include <SDL.h>

namespace {

constexpr std::uint32_t PeriodicWorkMilliseconds = 250;

ui::KeyEvent ToKeyEvent(const SDL_keysym& key)
{
    return {key.sym, key.unicode, bool(key.mod & KMOD_SHIFT), bool(key.mod & KMOD_CTRL), bool(key.mod & KMOD_ALT)};
}

/// 0 for a real button.
int WheelStepOf(int button)
{
    // SDL 1.2 reports a wheel step as a press and a release of a numbered button. HandleEvent acts
    // on the press and drops the release, or each step would count as a button too.
    return button == SDL_BUTTON_WHEELUP ? 1 : button == SDL_BUTTON_WHEELDOWN ? -1 : 0;
}

} // namespace

MainLoop::MainLoop(SdlWindow& window, std::function<void()> periodicWork)
    : window(window), periodicWork(std::move(periodicWork))
{}

void MainLoop::RunMainLoop()
{
    RunLoopUntil([] { return false; });
}

void MainLoop::RunLoopUntil(const std::function<bool()>& finished)
{
    const auto shouldEnd = [&] { return !ui::WindowManager::Instance().IsRunning() || finished(); };
    // Starts the clock afresh, so that time spent before this loop is not counted as part of its
    // first frame.
    lastFrameEnd = SDL_GetTicks();
    while (!shouldEnd()) {
        ShowWorkerFault();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            HandleEvent(event);
            // Checked after each event, since one may end the program or close the window that a
            // nested loop waits for; later events then stay queued for the outer loop.
            if (shouldEnd())
                return;
        }
        ShowFrame();
        PaceFrame();
        RunPeriodicWorkIfDue();
    }
}

void MainLoop::HandleEvent(const SDL_Event& event)
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    const auto unscaled = [&](const auto& mouse) {
        return ui::Point(mouse.x / window.GetScale(), mouse.y / window.GetScale());
    };
    switch (event.type) {
    case SDL_KEYDOWN: manager.HandleKeyPress(ToKeyEvent(event.key.keysym)); break;
    case SDL_KEYUP: manager.HandleKeyRelease(ToKeyEvent(event.key.keysym)); break;
    case SDL_MOUSEMOTION: manager.HandleMouseMove(unscaled(event.motion)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (const int step = WheelStepOf(event.button.button))
            manager.HandleMouseWheel(unscaled(event.button), step);
        else
            manager.HandleMouseDown(unscaled(event.button), ui::MouseButton(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        if (!WheelStepOf(event.button.button))
            manager.HandleMouseUp(unscaled(event.button), ui::MouseButton(event.button.button));
        break;
    case SDL_QUIT: manager.HandleCloseRequest(); break;
    case SDL_SYSWMEVENT: clipboard.HandleSystemEvent(*event.syswm.msg); break;
    }
}

void MainLoop::ShowFrame()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    manager.Tick();
    manager.Draw();
    // Comes after the tick, so that a scale or full-screen setting changed there already holds for
    // this frame's blit.
    window.SetVideoMode(manager.scale, manager.fullscreen);
    window.BlitScreen(manager.GetGraphics());
}

void MainLoop::PaceFrame()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    const auto elapsed = [&] { return float(Ticks(SDL_GetTicks() - lastFrameEnd)); };
    // Work time only, up to here; after a sleep it is measured again to cover the whole frame.
    // With a limit of 50 and an average work time of 5 ms, the sleep is 1000 / 50 - 5 = 15 ms.
    float frameTime = elapsed();
    if (const int sleep = pacer.SleepAfterWork(frameTime, manager.fpsLimit); sleep > 0) {
        SDL_Delay(Ticks(sleep));
        frameTime = elapsed();
    }
    manager.SetMeasuredFps(pacer.RateAfterFrame(frameTime));
    lastFrameEnd = SDL_GetTicks();
}

void MainLoop::RunPeriodicWorkIfDue()
{
    // The first call finds no earlier time and always runs the work. After that, a gap of exactly
    // 250 ms is not yet due, but 251 is.
    if (lastPeriodicWork && Ticks(lastFrameEnd - *lastPeriodicWork) <= PeriodicWorkMilliseconds)
        return;
    // Noted before the work starts, so that a loop nested in it does not run it again at once.
    lastPeriodicWork = lastFrameEnd;
    const ui::WindowManager::DispatchScope scope;
    periodicWork();
}

int MainLoop::GetKeyModifiers()
{
    return SDL_GetModState();
}

std::chrono::milliseconds MainLoop::Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
}

// The leading colons pick the global function; without them the method would call itself.
void MainLoop::OpenUri(const std::string& uri)
{
    ::OpenUri(uri);
}
