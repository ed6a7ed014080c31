/*
 * Edits one piece of text by keyboard, mouse and clipboard. backingText holds the real characters
 * and caret is an index into it, while the Label base holds what is shown, so a change to the text
 * has to be followed by ShowBackingText. User edits go through EditKey, Cut or Paste and end in
 * FinishEdit, which also runs the action; SetText from the program does not run it. Held keys are
 * repeated by Tick, which sends a stored copy of the key through EditKey again.
 */
#include "gui/toolkit/Textbox.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/ContextMenu.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"

namespace ui {
namespace {

constexpr std::chrono::milliseconds RepeatDelay{300};
constexpr std::chrono::milliseconds RepeatInterval{30};

Host& GetHost()
{
    return WindowManager::Instance().GetHost();
}

} // namespace

Textbox::Textbox(Point position, Point size, std::string text, std::string placeholder)
    : Label(position, size), placeholder(std::move(placeholder))
{
    Textbox::SetText(std::move(text));
    SetHidden(false);
}

void Textbox::SetText(std::string newText)
{
    backingText = std::move(newText);
    caret = Length();
    ShowBackingText();
}

void Textbox::SetHidden(bool hidden)
{
    // The items are taken off first so that a second call does not list them twice, and so that
    // their order stays the same.
    for (int id : {CutItem, CopyItem, PasteItem})
        contextMenu->RemoveItem(id);
    contextMenu->AddItem({CutItem, "Cut", !hidden});
    contextMenu->AddItem({CopyItem, "Copy", !hidden});
    contextMenu->AddItem({PasteItem, "Paste"});
    masked = hidden;
    ShowBackingText();
}

void Textbox::ShowBackingText()
{
    // One bullet stands for each byte of the text, so the caret and the selection count the same
    // positions in the shown text as in the real one.
    Label::SetText(masked ? std::string(backingText.size(), glyph::Bullet) : backingText);
}

void Textbox::FinishEdit()
{
    ClearSelection();
    ShowBackingText();
    // The action comes last, when the text, the selection and the shown label agree, as it may
    // read or replace the text.
    RunAction(onTextChanged);
}

bool Textbox::Accepts(int character) const
{
    // Takes an int so that a key's character is tested before EditKey narrows it to a char.
    return inputType == InputType::Text ? character >= ' ' && character <= '~' : character >= '0' && character <= '9';
}

int Textbox::AvailableWidth() const
{
    return InnerWidth() - (HasIcon() ? IconWidth : 0);
}

void Textbox::Erase(int from, int count)
{
    backingText.erase(from, count);
    caret = from;
}

void Textbox::EraseSelection()
{
    if (HasSelection())
        Erase(SelectionStart(), SelectionLength());
    ClearSelection();
}

void Textbox::SelectAll()
{
    Select(0, Length());
}

void Textbox::Cut()
{
    if (readOnly || masked)
        return;
    if (!HasSelection())
        SelectAll();
    // Copying has to come before erasing, which also clears the selection.
    CopySelection();
    EraseSelection();
    FinishEdit();
}

std::string Textbox::FitForPasting(std::string pasted) const
{
    for (char& character : pasted) {
        if (Accepts(character))
            continue;
        // Unacceptable characters are replaced, not dropped, so the length stays the same: "1-2"
        // becomes "102" in a digits box, and a line break becomes a space in a text box.
        if (inputType != InputType::Text)
            character = '0';
        else
            character = character == '\n' || character == '\r' ? ' ' : '?';
    }

    // With a limit of 10 and 8 characters present, 2 are kept. SetText does not check the limit,
    // so the text may be longer than it; the min then makes the room 0 where the unsigned
    // subtraction would wrap round.
    if (limit != NoLimit)
        return pasted.substr(0, limit - std::min(limit, backingText.size()));
    if (IsBoundByWidth() && Graphics::TextWidth(backingText + pasted) > AvailableWidth()) {
        const int room = AvailableWidth() - Graphics::TextWidth(backingText);
        return pasted.substr(0, Graphics::CharIndexAtPoint(pasted, room, 0));
    }
    return pasted;
}

void Textbox::Paste()
{
    if (readOnly)
        return;
    // Goes first so that the room of the replaced text counts as free, and so that the caret
    // stands where the selection began.
    EraseSelection();
    const std::string pasted = FitForPasting(GetHost().GetClipboardText());
    backingText.insert(caret, pasted);
    caret += int(pasted.size());
    FinishEdit();
}

// A shortcut that the box's state forbids, such as copying hidden text, returns false, and EditKey
// then treats it like any other key.
bool Textbox::RunShortcut(int key)
{
    if (key == 'c' && !masked)
        CopySelection();
    else if (key == 'v' && !readOnly)
        Paste();
    else if (key == 'x' && !masked && !readOnly)
        Cut();
    else if (key == 'a')
        SelectAll();
    else
        return false;
    return true;
}

bool Textbox::DeleteWithKey(const KeyEvent& event)
{
    if (readOnly || (event.key != key::Backspace && event.key != key::Delete))
        return false;
    const int lengthBefore = Length();
    if (!HasSelection()) {
        const int reach = event.ctrl ? Length() : 1;
        // The span may pass either end: with the caret at 2 in a text of 4, Ctrl+Backspace asks
        // for 2 to -2. Nothing here bounds it, so Erase depends on Label to yield a range within
        // the text.
        Select(caret, event.key == key::Backspace ? caret - reach : caret + reach);
    }
    EraseSelection();
    // Backspace at the start of the text deletes nothing, and comparing lengths keeps the action
    // from running then.
    return Length() != lengthBefore;
}

void Textbox::MoveCaretWithKey(int key)
{
    switch (key) {
    case key::Right: caret = std::min(caret + 1, Length()); break;
    case key::Left: caret = std::max(caret - 1, 0); break;
    case key::Home: caret = 0; break;
    case key::End: caret = Length(); break;
    // Returns before the selection is cleared, since a typed character has yet to replace it in
    // TypeCharacter.
    default: return;
    }
    ClearSelection();
}

void Textbox::TypeCharacter(char character)
{
    EraseSelection();
    // A multiline box without a limit compares with npos and so has room for any character.
    const bool fits = IsBoundByWidth() ? Graphics::TextWidth(backingText + character) <= AvailableWidth()
                                       : backingText.size() < limit;
    if (fits)
        backingText.insert(caret++, 1, character);
}

void Textbox::EditKey(const KeyEvent& event)
{
    if (event.ctrl && RunShortcut(event.key))
        return;

    bool changed = DeleteWithKey(event);
    MoveCaretWithKey(event.key);
    if (!readOnly && Accepts(event.character)) {
        TypeCharacter(char(event.character));
        changed = true;
    }

    const int lengthWithZeros = Length();
    // Typing 5 after "0" gives "05" and then "5", with the caret brought from 2 to 1 below. The
    // last digit stays, so "00" becomes "0".
    while (inputType == InputType::Number && Length() > 1 && backingText.front() == '0')
        backingText.erase(0, 1);
    caret = std::min(caret, Length());

    if (changed)
        FinishEdit();
    else if (Length() != lengthWithZeros)
        ShowBackingText();
}

void Textbox::KeyPressed(const KeyEvent& event)
{
    // Stored before the edit because the action may open a window, and PushWindow then calls
    // KeyboardLost, which must find the key already here to clear it.
    repeatKey = KeyEvent{event.key, event.character};
    repeatDeadline = GetHost().Now() + RepeatDelay;
    EditKey(event);
}

void Textbox::KeyReleased(const KeyEvent&)
{
    repeatKey.reset();
}

void Textbox::Tick(float dt)
{
    Label::Tick(dt);
    // Window::FocusComponent does not tell the component that loses the focus, so the box has to
    // look for itself.
    if (!IsFocused())
        repeatKey.reset();
    if (repeatKey && GetHost().Now() >= repeatDeadline) {
        // Counted from now and not from the old deadline, so a slow frame causes one repeat and
        // not a burst.
        repeatDeadline = GetHost().Now() + RepeatInterval;
        // Passes a copy, as the action can lead to KeyboardLost, which empties repeatKey while
        // EditKey is still running.
        EditKey(KeyEvent(*repeatKey));
    }
}

void Textbox::MousePressedOn(Point at, MouseButton button)
{
    // A right click leaves the caret alone, so with nothing selected, Paste from the menu inserts
    // where the caret already was.
    if (button != MouseButton::Right) {
        mouseDown = true;
        caret = IndexAt(at);
    }
    Label::MousePressedOn(at, button);
}

void Textbox::MouseMoved(Point at, Point moved)
{
    if (mouseDown)
        caret = IndexAt(at);
    Label::MouseMoved(at, moved);
}

void Textbox::MouseButtonUp(Point inWindow, MouseButton button)
{
    // The window passes on releases outside the box too, so a drag that ends elsewhere stops as
    // well.
    mouseDown = false;
    Label::MouseButtonUp(inWindow, button);
}

void Textbox::ContextMenuItemChosen(int id)
{
    if (id == CutItem)
        Cut();
    else if (id == PasteItem)
        Paste();
    else
        Label::ContextMenuItemChosen(id);
}

void Textbox::Draw(Point screenPosition)
{
    Label::Draw(screenPosition);
    const Point textOrigin = screenPosition + textPosition;
    if (!IsFocused() && backingText.empty())
        DrawText(textOrigin, placeholder, textColour.WithAlpha(170));
    if (border)
        DrawRect(screenPosition, size, IsFocused() ? style::white : Colour::Grey(160));
    if (IsFocused()) {
        // The position is looked up in the laid out text, which is what is on the screen. A caret
        // at 0 has no character before it and takes the default position.
        const TextPosition place = caret > 0 ? Graphics::PositionOfCharIndex(LaidOutText(), caret) : TextPosition{};
        const Point at = textOrigin + Point(place.x, place.y);
        DrawLine(at - Point(0, 2), at + Point(0, 9), style::white);
    }
    if (HasIcon())
        Screen().DrawIcon(screenPosition.x + iconPosition.x, screenPosition.y + iconPosition.y, appearance.icon);
}

} // namespace ui
