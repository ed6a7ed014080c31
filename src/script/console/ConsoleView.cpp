/*
 * Shows the model's history and recalled line, and turns keys into calls on the controller. The
 * two notifications copy the model's text into the row labels and the input box. Typed and
 * recalled text goes on through Highlight, which changes only the displayed form, so the plain
 * line remains what SubmitLine hands over.
 */
#include "script/console/ConsoleView.h"

#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Textbox.h"
#include "script/console/ConsoleController.h"

namespace {

constexpr int Height = 150;
constexpr int RowHeight = 16;
constexpr int InputTop = Height - RowHeight;
constexpr ui::Point ColumnSize{ScreenWidth / 2, RowHeight};

void ShowText(ui::Label& label, const std::string& text)
{
    // The labels are reused from one entry to the next, so a selection made in the old text would
    // not fit the new one.
    label.ClearSelection();
    label.SetText(text);
}

} // namespace

ConsoleView::ConsoleView(ConsoleController& controller)
    : Window({0, 0}, {ScreenWidth, Height}), controller(controller),
      commandBox(Add<ui::Textbox>({0, InputTop}, {ScreenWidth, RowHeight}))
{
    commandBox.Align(ui::HorizontalAlign::Left);
    commandBox.border = false;
    commandBox.SetAction([this] { Highlight(); });
    FocusComponent(&commandBox);

    // The input line starts at 134, so the rows lie at 118, 102 and so on up to 6, which makes
    // eight.
    for (int y = InputTop - RowHeight; y > 0; y -= RowHeight)
        rows.push_back({AddLabel({ColumnSize.x, y}, ColumnSize, ""), AddLabel({0, y}, ColumnSize, "")});
}

void ConsoleView::NotifyHistoryChanged(const ConsoleModel& model)
{
    // Rows and entries both run from the newest. Once the entries run out, the iterator stays at
    // the end and the remaining rows are hidden; entries beyond the last row are not shown.
    auto entry = model.GetHistory().rbegin();
    for (const HistoryRow& row : rows) {
        row.result.visible = row.command.visible = entry != model.GetHistory().rend();
        if (row.command.visible) {
            ShowText(row.result, entry->returnValue);
            ShowText(row.command, entry->command);
            ++entry;
        }
    }
}

void ConsoleView::NotifyRecalledCommandChanged(const ConsoleModel& model)
{
    commandBox.SetText(model.GetRecalledCommand().command);
    Highlight();
}

void ConsoleView::DispatchKeyPress(const ui::KeyEvent& event)
{
    switch (event.key) {
    case ui::key::Return:
    case ui::key::KeypadEnter: SubmitLine(); break;
    case ui::key::Up: controller.PreviousCommand(); break;
    case ui::key::Down: controller.NextCommand(); break;
    case ui::key::Escape:
    case '`':
        // The key that closes the console can also type a tilde, which is passed on as ordinary
        // input.
        if (event.character != '~') {
            controller.CloseConsole();
            break;
        }
        [[fallthrough]];
    default: Window::DispatchKeyPress(event);
    }
    // A key that is still held will be released over another window, and must not repeat at the next opening.
    if (!IsOnTop())
        commandBox.KeyboardLost();
}

void ConsoleView::OnDraw()
{
    ui::FillRect(position, size, ui::style::black.WithAlpha(110));
    const auto drawRule = [&](int y, int alpha) {
        ui::DrawLine(position + ui::Point(0, y), position + ui::Point(size.x, y), ui::style::white.WithAlpha(alpha));
    };
    drawRule(InputTop, 160);
    drawRule(Height, 200);
}

void ConsoleView::SubmitLine()
{
    // Copied before the call, and the box is emptied after it, whatever the evaluation did to the
    // text.
    const std::string line = commandBox.GetText();
    controller.EvaluateCommand(line);
    commandBox.SetText("");
    commandBox.SetDisplayText("");
}

void ConsoleView::Highlight()
{
    commandBox.SetDisplayText(controller.FormatCommand(commandBox.GetText()));
}
