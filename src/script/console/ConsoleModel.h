#pragma once

#include "gui/toolkit/Observers.h"

#include <deque>
#include <string>

class ConsoleView;

/// A line that has been run, and what came of it.
struct ConsoleCommand {
    std::string command{};
    int returnStatus = 0;
    std::string returnValue{};
};

/// The console's history. Its lines, without their results, are kept in the preferences from one run to the next.
class ConsoleModel {
public:
    static constexpr std::size_t HistoryLimit = 25;

    ConsoleModel();
    ~ConsoleModel();
    ConsoleModel(const ConsoleModel&) = delete;
    ConsoleModel& operator=(const ConsoleModel&) = delete;

    /// Brings the view up to date at once.
    void AddObserver(ConsoleView& view);

    /// Oldest first.
    const std::deque<ConsoleCommand>& GetHistory() const { return history; }
    /// Also ends any recall.
    void AppendCommand(ConsoleCommand command);

    /// The place of the recalled entry; the number of entries while a new line is being written.
    std::size_t GetHistoryIndex() const { return historyIndex; }
    void SetHistoryIndex(std::size_t index);
    /// Empty for a new line.
    ConsoleCommand GetRecalledCommand() const;

private:
    std::deque<ConsoleCommand> history;
    std::size_t historyIndex = 0;
    Observers<ConsoleView> observers;
};
