/*
 * Shows text on one or more lines and lets the user select and copy it. Wrapping only replaces
 * characters, so an index into the wrapped text is also an index into the original, and the
 * selection is stored as two such indices. Presses and pointer movements set them, drawing turns
 * them into rectangles and marks, and copying reads the original text. Layout runs at the first
 * draw and again when the text or the wrapping changes.
 */
#include "gui/toolkit/Label.h"

#include "gui/toolkit/ContextMenu.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"

namespace ui {
namespace {

/// Breaks lines by replacing characters with newlines, so that the text keeps its length: the last space, or where
/// the line has none the character that reaches the width.
std::string WrapText(std::string text, int width)
{
    // The line's width so far is the sum of these two: the words closed by a space, with that
    // space, and the word being read.
    int completedWidth = 0;
    int wordWidth = 0;
    char* breakPoint = nullptr;
    char previous = 0;
    for (char& character : text) {
        if (character == '\n') {
            completedWidth = wordWidth = 0;
        } else {
            wordWidth += Graphics::CharWidth(character);
            if (character == ' ')
                completedWidth += std::exchange(wordWidth, 0);
        }

        // A space becomes a break point only when the character after it is reached.
        const bool afterSpace = std::exchange(previous, character) == ' ';
        if (afterSpace)
            breakPoint = &character - 1;
        // A space that has been passed is no place to break the next line.
        if (character == '\n')
            breakPoint = nullptr;
        // A space after a word never causes a break itself, so it may stick out past the width.
        if ((character == ' ' && !afterSpace) || completedWidth + wordWidth < width)
            continue;

        // With characters 5 wide and a width of 30, "aa bb cc" reaches 30 + 5 at the first c. The
        // space before it becomes the newline, and the new line starts with a width of 5.
        if (breakPoint) {
            *std::exchange(breakPoint, nullptr) = '\n';
            if (completedWidth != 0)
                completedWidth = wordWidth;
        } else {
            character = '\n';
            completedWidth = 0;
        }
        wordWidth = 0;
    }
    return text;
}

int HeightOfLines(const std::string& text)
{
    return int(std::ranges::count(text, '\n') + 1) * LineHeight;
}

} // namespace

Label::Label(Point position, Point size, std::string text)
    : Component(position, size), text(std::move(text)), autoHeight(size.y == FitText)
{
    // The constructor remembers whether the height was FitText, because layout overwrites size.y
    // with a real height.
    contextMenu = std::make_unique<ContextMenu>(*this);
    contextMenu->AddItem({CopyItem, "Copy"});
}

void Label::SetText(std::string newText)
{
    text = std::move(newText);
    // Clamps the old selection to the new text: 3 to 9 becomes 3 to 5 when only five characters
    // are left.
    Select(selectionAnchor, selectionEnd);
    LayOut();
}

void Label::SetMultiline(bool wrap)
{
    multiline = wrap;
    LayOut();
}

void Label::AutoHeight()
{
    wrappedText = WrapText(text, InnerWidth());
    size.y = HeightOfLines(wrappedText);
}

void Label::LayOut()
{
    if (multiline) {
        wrappedText = WrapText(text, InnerWidth());
        if (autoHeight)
            size.y = HeightOfLines(wrappedText);
    }
    ComputeTextPosition(LaidOutText());
}

void Label::Select(int anchor, int end)
{
    selectionAnchor = std::clamp(anchor, 0, int(text.size()));
    selectionEnd = std::clamp(end, 0, int(text.size()));
}

void Label::ClearSelection()
{
    selecting = false;
    Select(0, 0);
}

void Label::CopySelection()
{
    // Taken from the original text, so line breaks made by wrapping are not copied. Without a
    // selection the whole text is copied.
    WindowManager::Instance().GetHost().SetClipboardText(
        HasSelection() ? text.substr(SelectionStart(), SelectionLength()) : text);
}

int Label::IndexAt(Point at) const
{
    const Point inText = at - textPosition;
    return std::clamp(Graphics::CharIndexAtPoint(LaidOutText(), inText.x, inText.y), 0, int(text.size()));
}

void Label::Tick(float)
{
    if (!IsFocused())
        ClearSelection();
}

std::string Label::TextWithSelectionMarks() const
{
    std::string marked = GetDisplayText();
    const auto indexInShownText = [&](int index) {
        if (displayText.empty())
            return index;
        // The displayed text may differ from the laid-out one, so the index is carried over by its
        // position in pixels.
        const TextPosition place = Graphics::PositionOfCharIndex(LaidOutText(), index);
        return std::clamp(Graphics::CharIndexAtPoint(displayText, place.x, place.y), 0, int(displayText.size()));
    };
    // The later mark goes in first. For a selection from 2 to 5, inserting at 2 first would shift
    // the other place to 6.
    for (int index : {SelectionStart() + SelectionLength(), SelectionStart()})
        marked.insert(indexInShownText(index), 1, textcode::Invert);
    return marked;
}

void Label::DrawSelection(Point textOrigin) const
{
    const TextPosition from = Graphics::PositionOfCharIndex(LaidOutText(), SelectionStart());
    const TextPosition to = Graphics::PositionOfCharIndex(LaidOutText(), SelectionStart() + SelectionLength());
    for (int line = from.line; line <= to.line; line++) {
        // The first line starts at the selection and the last ends with it; lines between them are
        // filled across the text's whole width.
        const int left = line == from.line ? from.x : 0;
        const int right = line == to.line ? to.x : textSize.x;
        const int top = from.y + (line - from.line) * LineHeight - 1;
        FillRect(textOrigin + Point(left, top), {right - left, FontHeight}, style::white);
    }
}

void Label::Draw(Point screenPosition)
{
    if (!std::exchange(laidOut, true))
        LayOut();
    // Read after LayOut, which sets textPosition.
    const Point textOrigin = screenPosition + textPosition;
    if (HasSelection()) {
        DrawSelection(textOrigin);
        DrawText(textOrigin, TextWithSelectionMarks(), textColour.WithAlpha(255));
    } else {
        DrawText(textOrigin, GetDisplayText(), textColour.WithAlpha(255));
    }
}

void Label::MousePressedOn(Point at, MouseButton button)
{
    // Returns before the selection is touched, so the menu's Copy can still act on it.
    if (button == MouseButton::Right) {
        ShowContextMenu(at);
        return;
    }
    selecting = true;
    // Anchor and end coincide until the pointer moves, so a plain click drops the old selection.
    selectionAnchor = selectionEnd = IndexAt(at);
}

void Label::MouseMoved(Point at, Point)
{
    // Movement is reported from anywhere, so a drag may leave the label; IndexAt clamps the result
    // to the text.
    if (selecting)
        selectionEnd = IndexAt(at);
}

void Label::MouseButtonUp(Point, MouseButton)
{
    selecting = false;
}

void Label::KeyPressed(const KeyEvent& event)
{
    if (event.ctrl && event.key == 'c')
        CopySelection();
}

void Label::ContextMenuItemChosen(int id)
{
    if (id == CopyItem)
        CopySelection();
}

} // namespace ui
