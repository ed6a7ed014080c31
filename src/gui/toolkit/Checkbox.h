#pragma once

#include "gui/toolkit/Component.h"

#include <functional>

namespace ui {

/// An on/off box, followed by a text or an icon.
class Checkbox : public Component {
public:
    Checkbox(Point position, Point size, std::string text = "", std::string toolTip = "");

    bool checked = false;
    std::string toolTip;

    void SetText(std::string newText) { text = std::move(newText); }
    const std::string& GetText() const { return text; }
    /// Drawn in place of the text.
    void SetIcon(Icon icon) { appearance.icon = icon; }

    /// Runs with the new state when the user flips the box.
    void SetAction(std::function<void(bool checked)> action) { onClick = std::move(action); }

    void Draw(Point screenPosition) override;
    void MouseHovering(Point at) override { ShowToolTip(at, toolTip); }
    void MouseEntered(Point) override { pointerInside = true; }
    void MouseLeft(Point) override { pointerInside = false; }
    void MousePressedOn(Point at, MouseButton button) override;

private:
    std::string text;
    bool pointerInside = false;
    std::function<void(bool)> onClick;
};

} // namespace ui
