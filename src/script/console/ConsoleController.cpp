/*
 * Passes typed lines to the command interface and files the results in the model, which informs
 * the view. Recalling a line just moves the model's history index.
 */
#include "script/console/ConsoleController.h"

#include "gui/game/CommandInterface.h"

void ConsoleController::EvaluateCommand(const std::string& line)
{
    if (line.empty())
        return CloseConsole();
    // The preview opens over the game, and would cover the console before it could close.
    if (line.starts_with("!load "))
        CloseConsole();

    const int status = commands.Command(line);
    // The output is fetched after the command has run.
    model.AppendCommand({line, status, commands.GetLastError()});
}

std::string ConsoleController::FormatCommand(const std::string& line)
{
    return commands.FormatCommand(line);
}

void ConsoleController::PreviousCommand()
{
    if (model.GetHistoryIndex() > 0)
        model.SetHistoryIndex(model.GetHistoryIndex() - 1);
}

void ConsoleController::NextCommand()
{
    // The index may equal the history's size, which stands for the empty line.
    if (model.GetHistoryIndex() < model.GetHistory().size())
        model.SetHistoryIndex(model.GetHistoryIndex() + 1);
}
