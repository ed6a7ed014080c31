#pragma once

#include "gui/toolkit/Action.h"

#include <string>

/// A message that stands as a button at the edge of the field until the user closes it.
class Notification {
public:
    explicit Notification(std::string message, std::function<void()> action = {})
        : message(std::move(message)), action(std::move(action))
    {}

    /// What a click on the button does.
    void Activate() const { ui::RunAction(action); }

    const std::string message;

private:
    std::function<void()> action;
};
