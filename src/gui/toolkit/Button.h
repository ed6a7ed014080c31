#pragma once

#include "gui/toolkit/Component.h"

#include <functional>

namespace ui {

/// A push button with a text, an optional icon and an optional tool tip. It can also be a toggle.
class Button : public Component {
public:
    using Action = std::function<void()>;

    Button(Point position, Point size, std::string text = "", std::string toolTip = "");

    /// A disabled button is greyed out and runs no action.
    bool enabled = true;
    std::string toolTip;

    void SetText(std::string newText);
    const std::string& GetText() const { return text; }
    /// The text as drawn: shortened with "..." where it does not fit.
    const std::string& GetDisplayText() const { return displayText; }
    void SetIcon(Icon icon);

    /// A togglable button flips its state on each click, before the action runs. This switches the state off.
    void SetTogglable(bool isTogglable);
    bool GetToggleState() const { return toggleState; }
    void SetToggleState(bool state) { toggleState = state; }

    /// For a left click, a right click, and the pointer coming in.
    void SetAction(Action action) { onClick = std::move(action); }
    void SetAlternateAction(Action action) { onAltClick = std::move(action); }
    void SetMouseEnterAction(Action action) { onMouseEnter = std::move(action); }

    /// Run the left and the right click's action, if the button is enabled.
    void Activate();
    void ActivateAlternate();

    void Draw(Point screenPosition) override;
    void MouseHovering(Point at) override;
    void MouseEntered(Point at) override;
    void MouseLeft(Point at) override;
    void MousePressedOn(Point at, MouseButton button) override;
    void MouseReleasedOn(Point at, MouseButton button) override;

protected:
    /// Shortens the text to fit and places it.
    virtual void RefreshDisplayText();
    /// Calls RefreshDisplayText unless the button is laid out. A Draw that replaces the button's begins with this.
    void EnsureLaidOut();

    bool leftButtonDown = false;
    bool pointerInside = false;

private:
    struct Colours {
        Colour background, text, border;
    };

    Colours CurrentColours() const;
    void DrawBorder(Point at, Colour colour) const;

    std::string text;
    std::string displayText;
    bool rightButtonDown = false;
    bool togglable = false;
    bool toggleState = false;
    Action onClick, onAltClick, onMouseEnter;
};

/// The text itself if it is at most `maxWidth` wide; otherwise what fits into `keptWidth`, followed by "...".
std::string Ellipsize(const std::string& text, int maxWidth, int keptWidth);

} // namespace ui
