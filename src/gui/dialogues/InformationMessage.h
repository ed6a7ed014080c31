#pragma once

#include "gui/dialogues/Dialogue.h"

class InformationMessage : public Dialogue {
public:
    /// A large message is wrapped and can be scrolled; a small one is shown as it is.
    InformationMessage(std::string title, std::string message, bool large = false);
};
