#pragma once

#include "gui/dialogues/Dialogue.h"

/// Asks for a line of text, or with `multiline` for a paragraph.
class TextPrompt : public Dialogue {
public:
    /// Gets the box's text for "Cancel" too.
    using Callback = std::function<void(bool confirmed, const std::string& text)>;

    TextPrompt(std::string title, std::string message, std::string text, std::string placeholder, bool multiline,
               Callback callback);

    /// Waits for the answer in a nested main loop; empty unless it is "Okay".
    static std::string Blocking(std::string title, std::string message, std::string text, std::string placeholder,
                                bool multiline = false);
};
