#pragma once

#include "gui/toolkit/Label.h"

#include <chrono>
#include <functional>

namespace ui {

/// An editable label, with a caret, key repeat and the clipboard.
class Textbox : public Label {
public:
    enum class InputType {
        Text,   ///< printable ASCII
        Digits, ///< digits only
        Number, ///< digits, without leading zeros
    };

    static constexpr std::size_t NoLimit = std::string::npos;

    Textbox(Point position, Point size, std::string text = "", std::string placeholder = "");

    bool readOnly = false;
    bool border = true;

    /// Puts the caret at the end. The action does not run.
    void SetText(std::string newText) override;
    /// The real text, also when it is hidden.
    const std::string& GetText() const override { return backingText; }

    /// Shown in grey while the box is empty and without the focus.
    void SetPlaceholder(std::string text) { placeholder = std::move(text); }
    const std::string& GetPlaceholder() const { return placeholder; }

    /// Shows a bullet for each character, and forbids cutting and copying.
    void SetHidden(bool hidden);
    void SetInputType(InputType type) { inputType = type; }
    /// In characters. Without a limit, a box of one line takes what fits into its width.
    void SetLimit(std::size_t characters) { limit = characters; }

    /// Runs after each edit by the user.
    void SetAction(std::function<void()> action) { onTextChanged = std::move(action); }

    void SelectAll();
    /// Cuts the whole text when nothing is selected.
    void Cut();
    void Paste();

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;
    void MouseMoved(Point at, Point moved) override;
    void MouseButtonUp(Point inWindow, MouseButton button) override;
    void MousePressedOn(Point at, MouseButton button) override;
    void KeyPressed(const KeyEvent& event) override;
    void KeyReleased(const KeyEvent& event) override;
    void KeyboardLost() override { repeatKey.reset(); }
    void ContextMenuItemChosen(int id) override;

private:
    static constexpr int CutItem = 1;
    static constexpr int PasteItem = 2;

    void EditKey(const KeyEvent& event);
    /// Whether the key was one of the Ctrl shortcuts.
    bool RunShortcut(int key);
    /// Whether anything was deleted.
    bool DeleteWithKey(const KeyEvent& event);
    void MoveCaretWithKey(int key);
    void TypeCharacter(char character);

    bool Accepts(int character) const;
    /// What is left of a pasted text once it is made acceptable and cut to fit.
    std::string FitForPasting(std::string pasted) const;
    bool IsBoundByWidth() const { return limit == NoLimit && !multiline; }
    int AvailableWidth() const;
    int Length() const { return int(backingText.size()); }

    void Erase(int from, int count);
    void EraseSelection();
    void ShowBackingText();
    void FinishEdit();

    std::string backingText;
    std::string placeholder;
    InputType inputType = InputType::Text;
    std::size_t limit = NoLimit;
    bool masked = false;
    bool mouseDown = false;
    int caret = 0;
    /// The key being held, without its modifiers, and when it next repeats.
    std::optional<KeyEvent> repeatKey;
    std::chrono::milliseconds repeatDeadline{};
    std::function<void()> onTextChanged;
};

} // namespace ui
