/*
 * Passes each event that the window manager delivers to the components first and then to the
 * window's own hooks, turning screen coordinates into local ones on the way. Any handler may
 * remove components or end the window, so the dispatch methods check the halt flags and dying
 * between steps. Removing a component halts just the components, while Halt stops the hooks too;
 * DispatchTick lifts both unless the window is dying. Ending a window takes it off the stack at
 * once and leaves its deletion to the manager.
 */
#include "gui/toolkit/Window.h"

#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"

namespace ui {

Window::Window(Point position, Point size) : position(position), size(size) {}

Window::~Window()
{
    // The stack holds plain pointers, so the window has to leave it before its memory goes.
    Window::Withdraw();
}

bool Window::IsOnTop() const
{
    return WindowManager::Instance().GetWindow() == this;
}

void Window::Show()
{
    if (!IsOnTop())
        WindowManager::Instance().PushWindow(*this);
}

void Window::Hide()
{
    if (IsOnTop())
        WindowManager::Instance().PopWindow();
}

void Window::Withdraw()
{
    // Tests the pointer instead of calling Instance, which asserts, because a window with another
    // owner may outlive the manager.
    if (WindowManager::instance)
        WindowManager::instance->RemoveWindow(*this);
}

void Window::SelfDestruct()
{
    // Outside a dispatch this leaves the window on the list for the next one, so that the caller can return.
    Halt();
    Withdraw();
    // Must be set before the next call, which picks out the owned windows that are dying. A window
    // that ends in its own constructor is not owned yet; Adopt looks for dying windows again once
    // it has taken it.
    dying = true;
    WindowManager::Instance().RetireDyingWindows();
}

void Window::Halt()
{
    componentsHalted = true;
    hooksHalted = true;
}

void Window::ComponentAdded(Component& component)
{
    // A component that appears under a resting pointer is told now, as no mouse move need follow.
    // With the pointer at (50, 40), the window at (10, 10) and the component at (30, 20), the
    // local point is (10, 10).
    const Point pointer = WindowManager::Instance().pointer - position - component.position;
    if (pointer.IsWithin(component.size))
        component.MouseEntered(pointer);
}

Component* Window::UsableComponentAt(Point local) const
{
    if (componentsHalted)
        return nullptr;
    return FindTopmost([&](const Component& c) { return c.IsUsable() && (local - c.position).IsWithin(c.size); });
}

template <class Visitor>
void Window::ForEachUsable(Visitor visit)
{
    // A removal halts the window, but a nested loop may have ticked it since.
    const std::vector<Component*>& components = GetComponents();
    // Goes by index because a visitor may change the list, which would invalidate iterators. If a
    // nested loop has lifted the halt after a removal, the index can be past the end: with i at 4
    // and three components left, the visit is skipped.
    for (std::size_t i = components.size(); i-- > 0 && !componentsHalted;)
        if (i < components.size() && components[i]->IsUsable())
            visit(*components[i]);
}

void Window::DispatchTick(float dt)
{
    const Point pointer = WindowManager::Instance().pointer - position;
    Component* hovered =
        FindTopmost([&](const Component& c) { return !c.locked && (pointer - c.position).IsWithin(c.size); });
    if (hovered && !componentsHalted)
        hovered->MouseHovering(pointer - hovered->position);

    // An event earlier in the frame does not cost the components their tick; a halt during the walk ends it.
    const bool haltedBefore = componentsHalted;
    ForEach([&](Component& component) {
        if (haltedBefore || !componentsHalted)
            component.Tick(dt);
    });
    // Returning here leaves the halt flags set, so a dying window's components and hooks stay cut
    // off.
    if (dying)
        return;
    // Lifted after the components and before OnTick, so a Halt called from OnTick lasts until the
    // next tick.
    componentsHalted = false;
    hooksHalted = false;
    OnTick(dt);
}

void Window::DispatchDraw()
{
    OnDraw();
    ForEach([&](Component& component) {
        if (component.visible)
            component.Draw(position + component.position);
    });
}

void Window::DispatchMouseMove(Point at, Point moved)
{
    ForEachUsable([&](Component& component) {
        const Point local = at - position - component.position;
        component.MouseMoved(local, moved);
        // MouseMoved may have taken this very component off the window, which sets the flag.
        if (!componentsHalted)
            component.TrackPointer(local, moved);
    });
    if (!hooksHalted)
        OnMouseMove(at, moved);
}

void Window::DispatchMouseDown(Point at, MouseButton button)
{
    const Point local = at - position;
    Component* pressed = UsableComponentAt(local);
    // Set before the press is delivered, so that the component's handler can move the focus on. A
    // press on no usable component clears it.
    FocusComponent(pressed);
    if (pressed)
        pressed->MousePressedOn(local - pressed->position, button);
    // MouseButtonDown gets the point relative to the window, unlike MousePressedOn, which gets it
    // relative to the component.
    ForEachUsable([&](Component& component) { component.MouseButtonDown(local, button); });
    if (!hooksHalted)
        OnMouseDown(at, button);
    // A press on a component that reaches beyond the window does not count as outside. The tested
    // area is one pixel larger each way, so a width of 200 is tested as 201.
    if (!pressed && !dying && !local.IsWithin(size + Point(1, 1)))
        OnTryExit(ExitMethod::ClickOutside);
}

void Window::DispatchMouseUp(Point at, MouseButton button)
{
    const Point local = at - position;
    if (Component* released = UsableComponentAt(local))
        released->MouseReleasedOn(local - released->position, button);
    ForEachUsable([&](Component& component) { component.MouseButtonUp(local, button); });
    if (!hooksHalted)
        OnMouseUp(at, button);
}

void Window::DispatchMouseWheel(Point at, int delta)
{
    const Point local = at - position;
    // Usability is tested after the search, so an unusable component on top keeps the wheel from
    // the one beneath it. UsableComponentAt, by contrast, looks past unusable ones.
    Component* under = FindTopmost([&](const Component& c) { return (local - c.position).IsWithin(c.size); });
    if (under && under->IsUsable() && !componentsHalted)
        under->MouseWheelOver(local - under->position, delta);
    ForEachUsable([&](Component& component) { component.MouseWheel(local - component.position, delta); });
    if (!hooksHalted)
        OnMouseWheel(at, delta);
}

void Window::DispatchKeyPress(const KeyEvent& event)
{
    if (focusedComponent && focusedComponent->IsUsable())
        focusedComponent->KeyPressed(event);
    if (!hooksHalted)
        OnKeyPress(event);
    // Only a dying window stops here. After a mere Halt, Escape and Return still reach OnTryExit
    // and OnTryOkay.
    if (dying)
        return;
    if (event.key == key::Escape)
        OnTryExit(ExitMethod::Escape);
    else if (event.key == key::Return || event.key == key::KeypadEnter)
        OnTryOkay();
}

void Window::DispatchKeyRelease(const KeyEvent& event)
{
    if (focusedComponent && focusedComponent->IsUsable())
        focusedComponent->KeyReleased(event);
    if (!hooksHalted)
        OnKeyRelease(event);
}

void Window::OnTryExit(ExitMethod method)
{
    if (cancelButton && method != ExitMethod::ClickOutside)
        cancelButton->Activate();
}

void Window::OnTryOkay()
{
    if (okayButton)
        okayButton->Activate();
}

void Window::DrawFrame(Colour outline) const
{
    // Clears before the outline is drawn, which would otherwise be wiped out. For a window at
    // (100, 50) of 200 by 60 the arguments are 98, 48, 203 and 63.
    Screen().ClearRect(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
    DrawRect(position, size, outline);
}

} // namespace ui
