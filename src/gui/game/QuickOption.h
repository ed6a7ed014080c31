#pragma once

#include <functional>
#include <string>
#include <vector>

class GameModel;

/// One of the one-letter toggles in the right-hand column. It keeps no state: that is read from the setting itself.
class QuickOption {
public:
    using Listener = std::function<void(const QuickOption&)>;

    QuickOption(std::string icon, std::string description, std::function<void()> activate, std::function<bool()> isOn);

    const std::string& GetIcon() const { return icon; }
    const std::string& GetDescription() const { return description; }
    bool GetToggleState() const { return isOn(); }

    /// Switches the setting and tells the listeners.
    void Perform() const;

    /// The listener is called whenever the state may have changed.
    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void NotifyListeners() const;

private:
    std::string icon, description;
    std::function<void()> activate;
    std::function<bool()> isOn;
    std::vector<Listener> listeners;
};

/// The game screen's options, from the top of the column down.
std::vector<QuickOption> BuildQuickOptions(GameModel& model, std::function<void()> showConsole);
