/*
 * Keeps the console's history and the recall position, and tells the observing views when either
 * changes. The lines are read from the preferences on construction and written back on
 * destruction; status and output are not stored.
 */
#include "script/console/ConsoleModel.h"

#include "client/Client.h"
#include "script/console/ConsoleView.h"

namespace {

constexpr std::string_view HistoryPreference = "Console.History";

} // namespace

ConsoleModel::ConsoleModel()
{
    // Going through AppendCommand applies the history limit to stored lines as well.
    for (std::string& line : Client::Instance().GetPrefStringArray(HistoryPreference))
        AppendCommand({.command = std::move(line)});
}

ConsoleModel::~ConsoleModel()
{
    std::vector<std::string> lines;
    for (const ConsoleCommand& entry : history)
        lines.push_back(entry.command);
    Client::Instance().SetPrefStringArray(HistoryPreference, lines);
}

void ConsoleModel::AddObserver(ConsoleView& view)
{
    observers.Add(view);
    // Brings the new view up to date with lines loaded before it was added.
    view.NotifyHistoryChanged(*this);
}

void ConsoleModel::AppendCommand(ConsoleCommand command)
{
    history.push_back(std::move(command));
    if (history.size() > HistoryLimit)
        history.pop_front();
    // Set after trimming, so it lies one past the newest entry.
    historyIndex = history.size();
    observers.Notify(&ConsoleView::NotifyHistoryChanged, *this);
}

void ConsoleModel::SetHistoryIndex(std::size_t index)
{
    historyIndex = index;
    observers.Notify(&ConsoleView::NotifyRecalledCommandChanged, *this);
}

ConsoleCommand ConsoleModel::GetRecalledCommand() const
{
    return historyIndex < history.size() ? history[historyIndex] : ConsoleCommand{};
}
