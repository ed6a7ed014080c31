#pragma once

#include "gui/toolkit/Input.h"
#include "gui/toolkit/Owned.h"
#include "gui/toolkit/Point.h"
#include "gui/toolkit/Style.h"

#include <string>
#include <string_view>

namespace ui {

class Container;
class ContextMenu;
class Window;

/// The base of every control. Window.h tells how components are made and who owns them.
class Component : public Disposable {
public:
    Component(Point position, Point size);
    ~Component() override;

    /// Relative to the window, or to the panel's content.
    Point position;
    Point size;
    /// A locked component gets no input.
    bool locked = false;
    /// An invisible component is not drawn and gets no input.
    bool visible = true;
    /// Set by the first draw. Clear it after changing the size or appearance to have the text placed again.
    bool laidOut = false;
    ComponentStyle appearance;

    /// Says where the text goes.
    void Align(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);

    /// The window that shows this component, through any panels; null when there is none.
    Window* GetParentWindow() const;
    Point GetScreenPosition() const;
    bool IsFocused() const;
    bool IsUsable() const { return visible && !locked; }

    /// Leaves its window or panel.
    void Withdraw() override;

    // Called by the window or panel. Points are relative to the component unless said otherwise.

    /// `dt` is the length of the frame in sixtieths of a second.
    virtual void Tick(float /*dt*/) {}
    virtual void Draw(Point /*screenPosition*/) {}
    /// On every tick while this is the topmost component under the pointer.
    virtual void MouseHovering(Point /*at*/) {}
    /// The pointer moved anywhere.
    virtual void MouseMoved(Point /*at*/, Point /*moved*/) {}
    virtual void MouseMovedInside(Point /*at*/, Point /*moved*/) {}
    virtual void MouseEntered(Point /*at*/) {}
    virtual void MouseLeft(Point /*at*/) {}
    /// A button went down or up anywhere; the point is relative to the window.
    virtual void MouseButtonDown(Point /*inWindow*/, MouseButton) {}
    virtual void MouseButtonUp(Point /*inWindow*/, MouseButton) {}
    /// A button went down on this component, which has just been given the focus.
    virtual void MousePressedOn(Point /*at*/, MouseButton) {}
    virtual void MouseReleasedOn(Point /*at*/, MouseButton) {}
    /// The wheel turned anywhere: 1 is a step up, -1 a step down.
    virtual void MouseWheel(Point /*at*/, int /*delta*/) {}
    virtual void MouseWheelOver(Point /*at*/, int /*delta*/) {}
    /// Keys go to the component that has the focus.
    virtual void KeyPressed(const KeyEvent&) {}
    virtual void KeyReleased(const KeyEvent&) {}
    /// Another window is being pushed over this one's, and will get the release of any key that is held.
    virtual void KeyboardLost() {}
    virtual void ContextMenuItemChosen(int /*id*/) {}

    /// Turns a movement of the pointer into MouseMovedInside, MouseEntered and MouseLeft.
    void TrackPointer(Point at, Point moved);

protected:
    /// The room that an icon takes from the text.
    static constexpr int IconWidth = 13;

    /// Sets textPosition, textSize and iconPosition from the appearance.
    void ComputeTextPosition(std::string_view displayText);

    /// Asks the window to show a tool tip, unless the text is empty.
    void ShowToolTip(Point at, const std::string& text);

    /// Opens the context menu, if there is one, at a point of the component.
    void ShowContextMenu(Point at);

    /// The width between the left and right margins.
    int InnerWidth() const { return size.x - appearance.margin.left - appearance.margin.right; }
    bool HasIcon() const { return appearance.icon != Icon::None; }

    Point textPosition;
    Point textSize;
    Point iconPosition;
    std::unique_ptr<ContextMenu> contextMenu;

private:
    friend class Container;
    Container* parent = nullptr;
};

} // namespace ui
