#pragma once

#include <functional>

namespace ui {

/// Calls a widget's action, if it has one. It runs a copy, so that an action may replace itself.
template <class... Parameters, class... Args>
void RunAction(std::function<void(Parameters...)> action, Args&&... args)
{
    if (action)
        action(std::forward<Args>(args)...);
}

} // namespace ui
