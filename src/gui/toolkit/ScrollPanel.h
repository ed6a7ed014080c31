#pragma once

#include "gui/toolkit/Panel.h"

namespace ui {

/// A panel that scrolls vertically, with momentum, as far as its inner height exceeds its height. Its scroll bar
/// slides in while the pointer is over it.
class ScrollPanel : public Panel {
public:
    enum class Limit { Top = -1, None = 0, Bottom = 1 };

    using Panel::Panel;

    /// The end at which the view stands. Content that fits is at the top.
    Limit GetScrollLimit() const;
    /// In pixels from the top. The next tick brings it into range.
    void SetScrollPosition(int pixels);

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;
    void MouseMoved(Point at, Point moved) override;
    void MouseButtonUp(Point inWindow, MouseButton button) override;
    void MouseWheelOver(Point at, int delta) override;

private:
    struct Thumb {
        float top, length;
    };

    void OwnMousePressedOn(Point at, MouseButton button) override;

    bool CanScroll() const { return maxScroll > 0 && innerSize.y > 0; }
    Thumb GetThumb() const;
    void Glide();
    void SlideBar();
    void StepTowardsPress();

    int scrollBarWidth = 0;
    int maxScroll = 0;
    float scroll = 0;
    float velocity = 0; ///< pixels per tick
    bool onThumb = false;
    /// The pointer has been on the bar since a button was last released.
    bool inBarColumn = false;
    bool dragging = false;
    int dragStartScroll = 0;
    int pressY = 0;
    /// A press that the thumb has not reached yet is being held.
    bool seekingPress = false;
};

} // namespace ui
