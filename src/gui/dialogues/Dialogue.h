#pragma once

#include "gui/toolkit/Window.h"

#include <functional>

/// The base of the small modal windows. They own themselves: `ui::Open<ErrorMessage>("Error", reason)` shows one and
/// returns, and it is gone from the stack by the time its callback runs.
class Dialogue : public ui::Window {
public:
    const std::string& GetTitle() const { return title; }
    const std::string& GetMessage() const { return message; }

protected:
    static constexpr int ButtonHeight = 16;

    Dialogue(ui::Point position, ui::Point size, std::string title, std::string message);

    void AddTitle(int height, ui::Colour colour);

    /// Adds the message, wrapped and as high as it needs.
    ui::Label& AddWrappedMessage(ui::Container& container, ui::Point position, int width);

    /// Adds a button to the bottom row that closes the dialogue and then calls `answered`. The dialogue must have its
    /// final height.
    ui::Button& AddAnswer(int x, int width, std::string text, std::function<void()> answered = {});

    /// Adds a button across the whole bottom row, which Return and Escape also press.
    void AddDismissButton(std::function<void()> dismissed = {});

private:
    void OnDraw() override;

    std::string title;
    std::string message;
};
