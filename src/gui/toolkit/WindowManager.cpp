/*
 * Keeps the stack of windows and sends ticks, drawing and input to the top one through
 * WithTopWindow. Each layer holds a window, a picture of the screen it covered and a pointer
 * position for working out movement missed while covered. DispatchScope counts how deeply calls
 * are nested, and objects let go meanwhile wait in retired until the count is back at 0. When the
 * top window goes, the uncovered flag records that the one below must still be told, which
 * AnnounceUncovering does once.
 */
#include "gui/toolkit/WindowManager.h"

#include <algorithm>
#include <cassert>

namespace ui {
namespace {

constexpr int FrameCountPeriod = 7200;
constexpr float NominalFps = 60;

/// Together these leave the backdrop at about 60 % of its brightness.
constexpr int DarkeningTicks = 20;
constexpr int DarkeningAlpha = 5;

} // namespace

WindowManager::DispatchScope::DispatchScope()
{
    Instance().dispatchDepth++;
}

WindowManager::DispatchScope::~DispatchScope()
{
    // A click handler that runs a modal window holds depth 1 and RunModal depth 2, so a tick
    // inside goes to 3 and back to 2 and deletes nothing. What was retired goes when the click
    // handler has returned.
    if (--Instance().dispatchDepth == 0)
        Instance().DeleteRetired();
}

void Dispose::operator()(Disposable* object) const
{
    std::unique_ptr<Disposable> doomed(object);
    doomed->Withdraw();
    // Outside a dispatch nothing takes the object over, so it is deleted as this function returns.
    if (WindowManager* manager = WindowManager::instance; manager && manager->dispatchDepth > 0)
        manager->retired.push_back(std::move(doomed));
}

void Adopt(std::unique_ptr<Window> window)
{
    WindowManager& manager = WindowManager::Instance();
    // A WindowActivity pushes itself while it is constructed, and a second push would put it above
    // a message that its constructor opened. One that has already ended must not appear at all.
    if (!window->IsDying() && !manager.IsStacked(*window))
        manager.PushWindow(*window);
    manager.selfOwning.push_back(std::move(window));
    // Catches a window that ended before it was in the list, in its constructor or while it was
    // being pushed.
    manager.RetireDyingWindows();
}

WindowManager::WindowManager(Graphics& graphics, Host& host) : graphics(graphics), host(host)
{
    assert(!instance);
    instance = this;
}

WindowManager::~WindowManager()
{
    // With the stack empty, no window is told that it has been uncovered while the others are
    // destroyed.
    stack.clear();
    // Repeats because a destructor may retire or adopt more. The instance is cleared last, as
    // destructors still reach the manager through it.
    while (!selfOwning.empty() || !retired.empty()) {
        std::ranges::move(std::exchange(selfOwning, {}), std::back_inserter(retired));
        DeleteRetired();
    }
    instance = nullptr;
}

WindowManager& WindowManager::Instance()
{
    assert(instance);
    return *instance;
}

void WindowManager::RetireDyingWindows()
{
    // Moving a window out leaves a null behind, which the erase below removes. Nothing is deleted
    // here, so SelfDestruct can still return into its window.
    for (std::unique_ptr<Window>& window : selfOwning)
        if (window->IsDying())
            retired.push_back(std::move(window));
    std::erase(selfOwning, nullptr);
}

void WindowManager::DeleteRetired()
{
    // A destructor may add to the list, so it must not be the one that is being emptied.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

void WindowManager::SetMeasuredFps(float fps)
{
    measuredFps = fps;
    // A step is counted in sixtieths of a second: 30 frames per second give 2 and 120 give 0.5.
    // With a capped rate, fps must not be 0.
    timeStep = IsFrameRateCapped() ? NominalFps / fps : 1;
}

bool WindowManager::IsStacked(const Window& window) const
{
    return std::ranges::find(stack, &window, &Layer::window) != stack.end();
}

void WindowManager::PushWindow(Window& window)
{
    if (window.position.x == Centred.x)
        window.position.x = (ScreenWidth - window.size.x) / 2;
    if (window.position.y == Centred.y)
        window.position.y = (ScreenHeight - window.size.y) / 2;

    // The scope spans the push, since the window below may dispose of the new one when it is told.
    const DispatchScope scope;
    // Stays empty when there is no window below, and Draw then clears the screen instead.
    PixelBuffer backdrop;
    WithTopWindow([&](Window& covered) {
        backdrop = graphics.DumpFrame();
        // The new layer is not pushed yet, so the back of the stack is still the covered window's.
        stack.back().pointerWhenCovered = pointer;
        if (Component* focused = covered.GetFocusedComponent())
            focused->KeyboardLost();
        covered.OnBlur();
    });
    stack.push_back({&window, std::move(backdrop), pointer});
    darkeningTicksLeft = DarkeningTicks;
}

void WindowManager::PopWindow()
{
    if (stack.empty())
        return;
    // Taken before the window below is told, so that whatever its handlers dispose of outlives the
    // calls in progress.
    const DispatchScope scope;
    stack.pop_back();
    uncovered = true;
    AnnounceUncovering();
}

void WindowManager::RemoveWindow(const Window& window)
{
    const bool wasOnTop = GetWindow() == &window;
    // Drops each layer of the window, as Show pushes a window again when it lies lower in the
    // stack.
    std::erase_if(stack, [&](const Layer& layer) { return layer.window == &window; });
    if (!wasOnTop)
        return;
    uncovered = true;
    // Outside a dispatch the caller may be a destructor that is taking the window below apart as well. That window
    // is then told before its next event, if it lives to see one.
    if (dispatchDepth > 0)
        AnnounceUncovering();
}

void WindowManager::AnnounceUncovering()
{
    // The flag is cleared before the handlers run, so events nested in them do not announce the
    // same uncovering again.
    if (!std::exchange(uncovered, false) || stack.empty())
        return;
    Window& window = *GetWindow();
    // A pointer at (100, 100) when the window was covered and at (130, 90) now gives a move of
    // (30, -10).
    const Point moved = pointer - stack.back().pointerWhenCovered;
    window.OnFocus();
    window.DispatchMouseMove(pointer, moved);
}

template <class Call>
void WindowManager::WithTopWindow(Call call)
{
    const DispatchScope scope;
    AnnounceUncovering();
    // Fetched after the announcement, since OnFocus may have pushed or popped a window.
    if (Window* window = GetWindow())
        call(*window);
}

void WindowManager::RunModal(Window& window)
{
    // Keeps the window alive after it leaves the stack, so the reference is still good for the
    // last call. That call also retires an owned window that was merely popped.
    const DispatchScope scope;
    host.RunLoopUntil([&] { return !IsStacked(window); });
    window.SelfDestruct();
}

void WindowManager::Tick()
{
    WithTopWindow([&](Window& window) { window.DispatchTick(timeStep); });
    tickClock = std::clock();
    DarkenBackdrop();
}

void WindowManager::DarkenBackdrop()
{
    if (darkeningTicksLeft == 0)
        return;
    darkeningTicksLeft--;
    // Blackens the saved picture itself, so the steps add up from tick to tick.
    if (!stack.empty())
        stack.back().backdrop.FillRect(0, 0, ScreenWidth, ScreenHeight, 0, 0, 0, DarkeningAlpha);
}

void WindowManager::Draw()
{
    const Layer* top = stack.empty() ? nullptr : &stack.back();
    // A window that fills the screen hides its backdrop, which then need not be drawn.
    const bool backdropShows =
        top && top->backdrop.width > 0 && (top->window->position != Point() || top->window->size != ScreenSize);
    if (backdropShows) {
        graphics.BeginDraw();
        graphics.DrawImage(top->backdrop, 0, 0, 255);
    } else {
        graphics.Clear();
    }
    WithTopWindow([](Window& window) { window.DispatchDraw(); });
    graphics.FinishFrame();
    graphics.EndDraw();
    frameCount = (frameCount + 1) % FrameCountPeriod;
}

void WindowManager::HandleKeyPress(const KeyEvent& event)
{
    WithTopWindow([&](Window& window) { window.DispatchKeyPress(event); });
}

void WindowManager::HandleKeyRelease(const KeyEvent& event)
{
    WithTopWindow([&](Window& window) { window.DispatchKeyRelease(event); });
}

void WindowManager::HandleMouseMove(Point at)
{
    const DispatchScope scope;
    // Has to run before pointer changes. If the window was covered at x 10, the pointer rested at
    // 30 and is now at 35, it hears of 20 and then 5; in the other order it would hear of 25 and
    // then 5.
    AnnounceUncovering();
    const Point moved = at - std::exchange(pointer, at);
    WithTopWindow([&](Window& window) { window.DispatchMouseMove(at, moved); });
}

void WindowManager::HandleMouseDown(Point at, MouseButton button)
{
    // The held buttons form a bit mask, so each MouseButton value needs a bit of its own.
    buttons |= int(button);
    WithTopWindow([&](Window& window) { window.DispatchMouseDown(at, button); });
}

void WindowManager::HandleMouseUp(Point at, MouseButton button)
{
    buttons &= ~int(button);
    WithTopWindow([&](Window& window) { window.DispatchMouseUp(at, button); });
}

void WindowManager::HandleMouseWheel(Point at, int delta)
{
    WithTopWindow([&](Window& window) { window.DispatchMouseWheel(at, delta); });
}

void WindowManager::HandleCloseRequest()
{
    if (fastQuit || stack.size() <= 1) {
        Quit();
        return;
    }
    Window* top = GetWindow();
    // A window that owns itself has to end, as popping it would leave it in selfOwning. One with
    // another owner is just popped and can be shown again.
    if (std::ranges::find(selfOwning, top, &std::unique_ptr<Window>::get) != selfOwning.end())
        top->SelfDestruct();
    else
        PopWindow();
}

} // namespace ui
