#pragma once

// How to write a screen
//
//     class RenameWindow : public WindowActivity {
//     public:
//         explicit RenameWindow(std::function<void(std::string)> renamed) : WindowActivity(ui::Centred, {200, 60})
//         {
//             AddLabel({4, 5}, {192, 15}, "Rename", ui::style::informationTitle);
//             auto& name = Add<ui::Textbox>({4, 24}, {192, 16}, "", "[new name]");
//             FocusComponent(&name);
//
//             okayButton = &Add<ui::Button>({0, 44}, {200, 16}, "OK");
//             okayButton->SetAction([this, &name, renamed] {
//                 Exit();
//                 renamed(name.GetText());
//             });
//         }
//
//         void OnDraw() override { DrawFrame(); }
//         void OnTryExit(ui::ExitMethod) override { Exit(); }
//     };
//
//     ui::Open<RenameWindow>([](std::string name) { ... });
//
// Who owns a component
//   - Its window or panel, when made by `Add<T>(position, size, ...)`. `Destroy` gets rid of it early.
//   - Anyone else (a data member, a script), when listed by `AddComponent`. It leaves the list as it dies, and
//     outlives the window unharmed.
//   Either kind can be taken off the list with `RemoveComponent` and put back with `AddComponent`.
//
// Who owns a window
//   - Itself, when made by `ui::Open<T>(...)`: dialogues and activities. It ends with `SelfDestruct`.
//   - A controller (see ScreenController.h) or a script, which shows and hides it as often as it likes.
//   A window that dies leaves the window stack wherever it lies.
//
// When things are deleted
//   Never while an event, tick or draw is being dispatched, however deeply blocking dialogues have nested the main
//   loop: what `SelfDestruct`, `Destroy` or a `ui::Owned` pointer lets go of leaves the screen at once and waits in
//   the window manager's list until the outermost dispatch has returned. So a callback may close its own window or
//   destroy its own button, and go on using both.

#include "gui/toolkit/Container.h"

#include <string>

namespace ui {

class Button;

/// As a window's position: centre it when it is pushed. Each coordinate counts on its own.
constexpr Point Centred{-1, -1};

enum class ExitMethod { ClickOutside, Escape };

/// The base of every screen and dialogue. Only the top window of the stack is ticked, drawn and given input.
class Window : public Disposable, public Container {
public:
    Window(Point position, Point size);
    ~Window() override;

    Point position;
    Point size;
    Button* okayButton = nullptr;   ///< activated by Return and Enter
    Button* cancelButton = nullptr; ///< activated by Escape

    /// Pushes the window unless it is on top already.
    void Show();
    /// Pops the window if it is on top.
    void Hide();
    bool IsOnTop() const;
    /// Leaves the window stack wherever the window lies.
    void Withdraw() override;

    /// Ends a window made by `Open`: it leaves the stack, the running event goes no further, and the window is
    /// deleted when the dispatch has returned.
    void SelfDestruct();
    bool IsDying() const { return dying; }

    /// Keeps input from the remaining components and from the window's own hooks until the next tick.
    void Halt();
    /// Whether the components are cut off from input until the next tick, by `Halt` or by the removal of one.
    bool IsHalted() const { return componentsHalted; }

    /// Null clears the focus.
    void FocusComponent(Component* component) { focusedComponent = component; }
    Component* GetFocusedComponent() const { return focusedComponent; }

    /// A component asks, on every tick while the pointer rests at `at` within it, for its tool tip to be shown.
    virtual void ShowToolTip(Component& /*sender*/, Point /*at*/, const std::string& /*text*/) {}

    // The window manager calls these. They serve the components and then the hooks below; override one to get at
    // an event before the components do. Points are in screen coordinates, here and in the hooks.
    virtual void DispatchTick(float dt);
    virtual void DispatchDraw();
    virtual void DispatchMouseMove(Point at, Point moved);
    virtual void DispatchMouseDown(Point at, MouseButton button);
    virtual void DispatchMouseUp(Point at, MouseButton button);
    virtual void DispatchMouseWheel(Point at, int delta);
    virtual void DispatchKeyPress(const KeyEvent& event);
    virtual void DispatchKeyRelease(const KeyEvent& event);

    /// The window above this one has gone.
    virtual void OnFocus() {}
    /// Another window is being pushed over this one.
    virtual void OnBlur() {}

    Window* GetEnclosingWindow() final { return this; }
    Point GetContentOrigin() const final { return position; }

protected:
    /// `dt` is the length of the frame in sixtieths of a second.
    virtual void OnTick(float /*dt*/) {}
    /// Draws what lies under the components.
    virtual void OnDraw() {}
    /// By default Escape activates the cancel button and a click outside does nothing.
    virtual void OnTryExit(ExitMethod method);
    /// By default activates the okay button.
    virtual void OnTryOkay();
    virtual void OnMouseMove(Point /*at*/, Point /*moved*/) {}
    virtual void OnMouseDown(Point /*at*/, MouseButton) {}
    virtual void OnMouseUp(Point /*at*/, MouseButton) {}
    /// `delta` is 1 for a step up and -1 for a step down.
    virtual void OnMouseWheel(Point /*at*/, int /*delta*/) {}
    virtual void OnKeyPress(const KeyEvent&) {}
    virtual void OnKeyRelease(const KeyEvent&) {}

    /// The usual background: an outline on black, which reaches one pixel further on every side.
    void DrawFrame(Colour outline = style::white) const;

private:
    void ComponentAdded(Component& component) override;
    void ComponentRemoved() override { componentsHalted = true; }

    /// The topmost component that takes input at a point of the window; null while halted.
    Component* UsableComponentAt(Point local) const;

    /// Visits the components that take input, topmost first, until the window is halted.
    template <class Visitor>
    void ForEachUsable(Visitor visit);

    Component* focusedComponent = nullptr;
    bool componentsHalted = false;
    bool hooksHalted = false;
    bool dying = false;
};

/// Hands a window to the window manager, which shows it and keeps it until it calls `SelfDestruct`.
void Adopt(std::unique_ptr<Window> window);

/// Makes and shows a window that owns itself. The reference is good until the window closes.
template <class T, class... Args>
T& Open(Args&&... args)
{
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    T& opened = *window;
    Adopt(std::move(window));
    return opened;
}

} // namespace ui
