#pragma once

#include "gui/toolkit/Component.h"

#include <functional>
#include <vector>

namespace ui {

/// A field that shows one option of a list, and the whole list when it is pressed.
class DropDown : public Component {
public:
    struct Option {
        std::string text;
        int value;

        bool operator==(const Option&) const = default;
    };

    /// No option is shown at first.
    DropDown(Point position, Point size);
    ~DropDown() override;

    /// Ignores an option that is listed with the same text and value.
    void AddOption(Option option);

    /// Show the first option that matches, if any does. The action does not run.
    void SetOption(int value);
    void SetOption(const std::string& text);
    /// An empty text and -1 when none is shown.
    Option GetOption() const;

    /// Runs when the user picks an option, even the one that is shown.
    void SetAction(std::function<void(const Option&)> action) { onOptionChanged = std::move(action); }

    void Withdraw() override;
    void Draw(Point screenPosition) override;
    void MouseEntered(Point) override { pointerInside = true; }
    void MouseLeft(Point) override { pointerInside = false; }
    void MousePressedOn(Point at, MouseButton button) override;

private:
    void ShowOption(std::vector<Option>::const_iterator option);
    void OptionPicked(const std::string& text);

    std::vector<Option> options;
    std::optional<Option> shown;
    bool pointerInside = false;
    Owned<Window> list;
    std::function<void(const Option&)> onOptionChanged;
};

} // namespace ui
