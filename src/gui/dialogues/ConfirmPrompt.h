#pragma once

#include "gui/dialogues/Dialogue.h"

/// A question with "Cancel" and an okay button.
class ConfirmPrompt : public Dialogue {
public:
    using Callback = std::function<void(bool confirmed)>;

    /// The okay button reads "Continue".
    ConfirmPrompt(std::string title, std::string message, Callback callback);
    ConfirmPrompt(std::string title, std::string message, std::string buttonText, Callback callback);

    /// Waits for the answer in a nested main loop; true only for the okay button.
    static bool Blocking(std::string title, std::string message, std::string buttonText = "Continue");

private:
    ConfirmPrompt(int baseHeight, std::string title, std::string message, std::string buttonText, Callback callback);
};
