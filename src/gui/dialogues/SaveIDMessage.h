#pragma once

#include "gui/dialogues/Dialogue.h"

/// Shows the id of a save that has just been uploaded, on a button that copies it.
class SaveIDMessage : public Dialogue {
public:
    explicit SaveIDMessage(int saveID);

private:
    void OnTryExit(ui::ExitMethod) override { SelfDestruct(); }
};
