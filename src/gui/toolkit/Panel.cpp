/*
 * Clips child components by drawing them into an off-screen buffer and then copying that to the
 * screen in one piece. Events about a single spot go to the topmost usable child there, in that
 * child's own coordinates. Movements and the plain wheel event go through ForEachUsable instead,
 * while button-down and button-up pass on unchanged because they carry window coordinates. Ticks
 * also reach children that are not usable.
 */
#include "gui/toolkit/Panel.h"

#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Window.h"

#include <algorithm>

namespace ui {

Panel::Panel(Point position, Point size) : Component(position, size), innerSize(size) {}

Panel::~Panel()
{
    // While the children still exist, since one of them may have the window's focus.
    Component::Withdraw();
}

Component* Panel::UsableChildAt(Point at) const
{
    // A point at y 30 in a panel with viewOffset.y -100 is at y 10 in a child placed at y 120.
    return FindTopmost([&](const Component& c) { return c.IsUsable() && ToChild(at, c).IsWithin(c.size); });
}

template <class Visitor>
void Panel::ForEachUsable(Visitor visit)
{
    ForEach([&](Component& child) {
        if (child.IsUsable())
            visit(child);
    });
}

void Panel::Tick(float dt)
{
    ForEach([&](Component& child) { child.Tick(dt); });
}

void Panel::Draw(Point screenPosition)
{
    // The buffer is no larger than the screen, and is allocated anew only when the panel's size
    // calls for it. Otherwise it must be cleared, or the last frame would show through.
    const Point viewport{std::min(size.x, ScreenWidth), std::min(size.y, ScreenHeight)};
    if (Point(buffer.width, buffer.height) == viewport)
        buffer.Clear();
    else
        buffer = PixelBuffer(viewport.x, viewport.y);

    {
        // The redirect has to end with this block, before the buffer itself is drawn.
        const Graphics::Redirect redirect(Screen(), buffer);
        ForEach([&](Component& child) {
            // Relative to the buffer, not the screen, so screenPosition matters only for the final
            // copy.
            const Point at = child.position + viewOffset;
            if (child.visible && ReachesScreen(at, child.size))
                child.Draw(at);
        });
    }
    Screen().DrawImage(buffer, screenPosition.x, screenPosition.y, 255);
}

void Panel::MouseHovering(Point at)
{
    if (Component* child = UsableChildAt(at))
        child->MouseHovering(ToChild(at, *child));
}

void Panel::MouseMoved(Point at, Point moved)
{
    ForEachUsable([&](Component& child) { child.MouseMoved(ToChild(at, child), moved); });
}

void Panel::MouseMovedInside(Point at, Point moved)
{
    mouseInside = true;
    ForEachUsable([&](Component& child) { child.TrackPointer(ToChild(at, child), moved); });
}

void Panel::MouseButtonDown(Point inWindow, MouseButton button)
{
    ForEachUsable([&](Component& child) { child.MouseButtonDown(inWindow, button); });
}

void Panel::MouseButtonUp(Point inWindow, MouseButton button)
{
    ForEachUsable([&](Component& child) { child.MouseButtonUp(inWindow, button); });
}

void Panel::MousePressedOn(Point at, MouseButton button)
{
    // A press beside the children focuses the panel itself and goes to OwnMousePressedOn, where
    // ScrollPanel handles its bar.
    Component* child = UsableChildAt(at);
    if (Window* window = GetParentWindow())
        window->FocusComponent(child ? child : this);
    if (child)
        child->MousePressedOn(ToChild(at, *child), button);
    else
        OwnMousePressedOn(at, button);
}

void Panel::MouseReleasedOn(Point at, MouseButton button)
{
    if (Component* child = UsableChildAt(at))
        child->MouseReleasedOn(ToChild(at, *child), button);
}

void Panel::MouseWheel(Point at, int delta)
{
    ForEachUsable([&](Component& child) { child.MouseWheel(ToChild(at, child), delta); });
}

void Panel::MouseWheelOver(Point at, int delta)
{
    if (Component* child = UsableChildAt(at))
        child->MouseWheelOver(ToChild(at, *child), delta);
}

} // namespace ui
