#pragma once

#include "gui/toolkit/Container.h"

namespace ui {

/// A component that holds others and clips them to its rectangle. Children come and go as in a window: `Add`,
/// `AddComponent`, `RemoveComponent` and `Destroy`. They get keys from the window directly.
class Panel : public Component, public Container {
public:
    Panel(Point position, Point size);
    ~Panel() override;

    /// The size of the content, which the owner keeps up to date.
    Point innerSize;
    /// Added to every child's position: y is negative when scrolled.
    Point viewOffset;

    Window* GetEnclosingWindow() final { return GetParentWindow(); }
    Point GetContentOrigin() const final { return GetScreenPosition() + viewOffset; }

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;
    void MouseHovering(Point at) override;
    void MouseMoved(Point at, Point moved) override;
    void MouseMovedInside(Point at, Point moved) override;
    void MouseEntered(Point) override { mouseInside = true; }
    void MouseLeft(Point) override { mouseInside = false; }
    void MouseButtonDown(Point inWindow, MouseButton button) override;
    void MouseButtonUp(Point inWindow, MouseButton button) override;
    void MousePressedOn(Point at, MouseButton button) override;
    void MouseReleasedOn(Point at, MouseButton button) override;
    void MouseWheel(Point at, int delta) override;
    void MouseWheelOver(Point at, int delta) override;

protected:
    /// A press on the panel that hit no child.
    virtual void OwnMousePressedOn(Point /*at*/, MouseButton) {}

    bool mouseInside = false;

private:
    Point ToChild(Point at, const Component& child) const { return at - viewOffset - child.position; }
    Component* UsableChildAt(Point at) const;

    template <class Visitor>
    void ForEachUsable(Visitor visit);

    PixelBuffer buffer;
};

} // namespace ui
