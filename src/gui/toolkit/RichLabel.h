#pragma once

#include "gui/toolkit/Component.h"

#include <stdexcept>
#include <vector>

class RichTextParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ui {

/// A stretch of the display text that was written as {action:data|text}.
struct RichTextRegion {
    int start;
    int finish;
    char action;
    std::string actionData;
};

/// A text with links, written {a:URI|shown text}. Bad markup throws RichTextParseException and leaves the label blank.
class RichLabel : public Component {
public:
    RichLabel(Point position, Point size, std::string text = "");

    void SetText(std::string text);
    /// Shows the text as it stands, braces and all, with no links.
    void SetPlainText(std::string text);
    /// With the markup.
    const std::string& GetText() const { return sourceText; }
    const std::string& GetDisplayText() const { return displayText; }

    void Draw(Point screenPosition) override;
    void MousePressedOn(Point at, MouseButton button) override;

private:
    std::string sourceText;
    std::string displayText;
    /// In the order in which they close.
    std::vector<RichTextRegion> regions;
};

} // namespace ui
