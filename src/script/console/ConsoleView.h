#pragma once

#include "gui/toolkit/Window.h"

class ConsoleController;
class ConsoleModel;

namespace ui {
class Textbox;
}

/// A translucent strip over the top of the game: the input line, and above it the latest lines with their results.
class ConsoleView : public ui::Window {
public:
    explicit ConsoleView(ConsoleController& controller);

    void NotifyHistoryChanged(const ConsoleModel& model);
    void NotifyRecalledCommandChanged(const ConsoleModel& model);

    void DispatchKeyPress(const ui::KeyEvent& event) override;

private:
    struct HistoryRow {
        ui::Label& result;
        ui::Label& command;
    };

    void OnDraw() override;
    void SubmitLine();
    void Highlight();

    ConsoleController& controller;
    ui::Textbox& commandBox;
    /// From the bottom up, so the first is for the newest entry. Rows without an entry are invisible.
    std::vector<HistoryRow> rows;
};
