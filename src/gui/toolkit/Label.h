#pragma once

#include "gui/toolkit/Component.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

/// A text on one line or wrapped over several, from which the user can select and copy.
class Label : public Component {
public:
    /// As a height: that of the wrapped text.
    static constexpr int FitText = -1;

    Label(Point position, Point size, std::string text = "");

    /// The alpha is not used.
    Colour textColour = style::white;

    virtual void SetText(std::string newText);
    virtual const std::string& GetText() const { return text; }
    /// Draws this, unless it is empty, in place of the text.
    void SetDisplayText(std::string replacement) { displayText = std::move(replacement); }
    /// What is drawn: the display text, or else the text as wrapped.
    const std::string& GetDisplayText() const { return displayText.empty() ? LaidOutText() : displayText; }

    void SetMultiline(bool wrap);
    /// Fits the height to the wrapped text, once.
    void AutoHeight();

    bool HasSelection() const { return selectionAnchor != selectionEnd; }
    void ClearSelection();
    /// Copies the whole text when nothing is selected.
    void CopySelection();

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;
    void MouseMoved(Point at, Point moved) override;
    void MouseButtonUp(Point inWindow, MouseButton button) override;
    void MousePressedOn(Point at, MouseButton button) override;
    void KeyPressed(const KeyEvent& event) override;
    void ContextMenuItemChosen(int id) override;

protected:
    static constexpr int CopyItem = 0;

    /// The wrapped text is as long as the text, so an index means the same in both.
    const std::string& LaidOutText() const { return multiline ? wrappedText : text; }
    /// The index of the gap between characters that is nearest to a point of the label.
    int IndexAt(Point at) const;

    void Select(int anchor, int end);
    int SelectionStart() const { return std::min(selectionAnchor, selectionEnd); }
    int SelectionLength() const { return std::abs(selectionEnd - selectionAnchor); }

    bool multiline = false;

private:
    void LayOut();
    void DrawSelection(Point textOrigin) const;
    std::string TextWithSelectionMarks() const;

    std::string text;
    std::string wrappedText;
    std::string displayText;
    bool autoHeight;
    bool selecting = false;
    /// Where the drag began and where it is now; always within the text.
    int selectionAnchor = 0;
    int selectionEnd = 0;
};

} // namespace ui
