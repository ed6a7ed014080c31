/*
 * Connects the command interpreter to the game screen. Lines act on the model's simulation, and
 * loading and quitting reach the interface through two callbacks. The text of a line goes to
 * lastError whether it is a result or an error, while formatting merely classifies words and runs
 * nothing.
 */
#include "script/commands/KSOScriptInterface.h"

#include "graphics/Glyphs.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/toolkit/WindowManager.h"
#include "script/commands/Words.h"

namespace {

std::string_view ColourOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Function: return textcode::Teal;
    case ValueKind::String: return textcode::Grey;
    default: return textcode::Orange;
    }
}

} // namespace

// The load callback keeps the controller pointer, which must still be valid whenever a line runs.
KSOScriptInterface::KSOScriptInterface(GameController* controller, GameModel* model)
    : CommandInterface(controller, model),
      interpreter(model->GetSimulation(),
                  {.openSave = [controller](int saveID) { controller->OpenSavePreview(saveID, 0, false); },
                   .quit = [] { ui::WindowManager::Instance().Quit(); }})
{}

int KSOScriptInterface::Command(const std::string& line)
{
    lastError = interpreter.Run(line);
    return CommandRan;
}

std::string KSOScriptInterface::FormatCommand(const std::string& line)
{
    std::string coloured;
    // Empty words keep repeated blanks visible.
    for (const std::string_view word : SplitWords(line))
        coloured.append(ColourOf(CommandInterpreter::ClassifyWord(word))).append(word).append(" ");
    return coloured;
}
