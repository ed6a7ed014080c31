// Lines of the "!" language.

#include "fuzz/FuzzField.h"
#include "script/commands/CommandInterpreter.h"

#include <sstream>

void Fuzz(ByteView input)
{
    PlayOnScene(ChoiceOf(input), [input](Simulation& sim) {
        // Opening a save and quitting are replaced by callbacks that do nothing, so a line that
        // asks for either cannot end the run.
        CommandInterpreter interpreter(sim, {.openSave = [](int) {}, .quit = [] {}});
        std::istringstream lines{std::string(AsText(input))};
        for (std::string line; std::getline(lines, line);)
            interpreter.Run(line);
    });
}
