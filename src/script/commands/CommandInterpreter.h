#pragma once

#include "script/commands/CommandValue.h"

#include <deque>
#include <functional>
#include <vector>

class Simulation;

/// The "!" language. A line is a row of expressions, each a literal or a keyword followed by its operands, which are
/// expressions again: `set temp create dust 10,10 500`. It needs no window.
class CommandInterpreter {
public:
    /// What commands do beyond the field.
    struct Actions {
        std::function<void(int saveID)> openSave;
        std::function<void()> quit;
    };

    CommandInterpreter(Simulation& sim, Actions actions) : sim(sim), actions(std::move(actions)) {}

    /// Evaluates the line up to its first error. Gives the text of its first value, or the error if it has none.
    std::string Run(std::string_view line);

    static ValueKind ClassifyWord(std::string_view word);

private:
    using Runner = CommandValue (CommandInterpreter::*)();

    /// Null for a word that is no keyword.
    static Runner RunnerOf(std::string_view word);

    /// Takes one expression from the front of `words`.
    CommandValue Evaluate();

    // Each takes its own operands, and throws GeneralException.
    CommandValue RunSet();
    CommandValue RunCreate();
    CommandValue RunDelete();
    CommandValue RunLoad();
    CommandValue RunReset();
    CommandValue RunBubble();
    CommandValue RunQuit();

    int ValueToAssign(const CommandValue& value) const;
    /// The slots that an index, a position, an element's name or "all" stands for.
    std::vector<int> Select(const CommandValue& selector) const;
    std::vector<int> SelectByName(const std::string& name) const;

    Simulation& sim;
    Actions actions;
    std::deque<std::string_view> words; ///< what is left of the line
    int depth = 0;                      ///< commands that are waiting for an operand
};
