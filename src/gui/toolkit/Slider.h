#pragma once

#include "gui/toolkit/Component.h"

#include <functional>

namespace ui {

/// A value from 0 to a number of steps, dragged with the mouse.
class Slider : public Component {
public:
    Slider(Point position, Point size, int steps);

    int GetValue() const { return value; }
    /// Clamps the value. The action does not run.
    void SetValue(int newValue);
    int GetSteps() const { return steps; }
    /// A negative count is 0.
    void SetSteps(int count);

    /// Runs with the new value when the user changes it.
    void SetAction(std::function<void(int value)> action) { onValueChanged = std::move(action); }

    void Draw(Point screenPosition) override;
    void MouseMoved(Point at, Point moved) override;
    void MouseButtonUp(Point, MouseButton) override { dragging = false; }
    void MousePressedOn(Point at, MouseButton button) override;

private:
    int TrackWidth() const;
    void DragTo(int x);

    int steps = 0;
    int value = 0;
    bool dragging = false;
    std::function<void(int)> onValueChanged;
};

} // namespace ui
