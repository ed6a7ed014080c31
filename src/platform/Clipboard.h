#pragma once

#include <optional>
#include <string>

struct SDL_SysWMmsg;

/// The text that the program copied last, offered to other programs as X11's CLIPBOARD selection. Without X11 it
/// still serves the program itself. Make it after the window.
class Clipboard {
public:
    Clipboard();

    void SetText(std::string newText);

    /// The program's own text, or none: what other programs have copied is never read.
    std::string GetText() const;

    /// Answers a request for the selection, or drops the text when another program has taken the selection over.
    void HandleSystemEvent(const SDL_SysWMmsg& message);

private:
    std::optional<std::string> text;
};
