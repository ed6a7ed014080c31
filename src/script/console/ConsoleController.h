#pragma once

#include "gui/toolkit/ScreenController.h"
#include "script/console/ConsoleModel.h"
#include "script/console/ConsoleView.h"

class CommandInterface;

/// The console: hands typed lines to a command interface. Closing only hides it, so it opens again as it was left.
class ConsoleController : public ScreenController {
public:
    /// The interface is borrowed.
    explicit ConsoleController(CommandInterface& commands) : commands(commands) { model.AddObserver(view); }

    ui::Window& GetView() override { return view; }

    /// Runs the line and adds it to the history. An empty line closes the console instead.
    void EvaluateCommand(const std::string& line);
    /// The line as the input box shows it.
    std::string FormatCommand(const std::string& line);
    void CloseConsole() { view.Hide(); }

    /// Recall the older or the newer line, if there is one. After the newest comes an empty line.
    void PreviousCommand();
    void NextCommand();

private:
    CommandInterface& commands;
    ConsoleModel model;
    ConsoleView view{*this};
};
