#pragma once

#include "gui/dialogues/Dialogue.h"

class ErrorMessage : public Dialogue {
public:
    ErrorMessage(std::string title, std::string message, std::function<void()> dismissed = {});

    /// Waits in a nested main loop until the message is dismissed.
    static void Blocking(std::string title, std::string message);
};
