#pragma once

#include "gui/game/CommandInterface.h"
#include "script/commands/CommandInterpreter.h"

/// The "!" language as a command interface of the game screen. Lines arrive without their "!".
class KSOScriptInterface final : public CommandInterface {
public:
    KSOScriptInterface(GameController* controller, GameModel* model);

    /// Always CommandRan: an error is only the line's output.
    int Command(const std::string& line) override;
    /// Colours each word by its kind.
    std::string FormatCommand(const std::string& line) override;

private:
    CommandInterpreter interpreter;
};
