/*
 * Asks for a text and hands it to a callback together with the choice of button. The layout runs
 * from top to bottom: the height of the wrapped message fixes the window's height and the place of
 * the box, and the buttons follow. Blocking runs the prompt modally and reduces both results to
 * one string.
 */
#include "gui/dialogues/TextPrompt.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Textbox.h"
#include "gui/toolkit/WindowManager.h"

TextPrompt::TextPrompt(std::string title, std::string message, std::string text, std::string placeholder,
                       bool multiline, Callback callback)
    : Dialogue(ui::Centred, multiline ? ui::Point(300, 110) : ui::Point(200, 65), std::move(title), std::move(message))
{
    AddTitle(18, ui::style::warningTitle);
    const int messageHeight = AddWrappedMessage(*this, {4, 25}, size.x - 8).size.y;
    // With a message 20 high, a one-line prompt is 65 + 20 + 4 = 89 high. Its box covers 52 to 68
    // and the buttons start at 73.
    size.y += messageHeight + 4;

    auto& box = Add<ui::Textbox>({4, 25 + messageHeight + 7}, {size.x - 8, multiline ? 60 : 16}, std::move(text),
                                 std::move(placeholder));
    box.Align(ui::HorizontalAlign::Left, multiline ? ui::VerticalAlign::Top : ui::VerticalAlign::Middle);
    box.SetMultiline(multiline);
    FocusComponent(&box);

    const int half = size.x / 2;
    // The box is read when the button is pressed, so the callback gets the text as edited.
    cancelButton =
        &AddAnswer(0, half + 1, "Cancel", [callback, &box] { ui::RunAction(callback, false, box.GetText()); });
    okayButton = &AddAnswer(half, half, "Okay", [callback, &box] { ui::RunAction(callback, true, box.GetText()); });
    okayButton->Align(ui::HorizontalAlign::Right);
    okayButton->appearance.textInactive = ui::style::warningTitle;
}

std::string TextPrompt::Blocking(std::string title, std::string message, std::string text, std::string placeholder,
                                 bool multiline)
{
    std::string answer;
    // Cancel and an empty text confirmed with "Okay" give the same answer, so a caller cannot tell
    // them apart.
    const auto keepAnswer = [&](bool confirmed, const std::string& entered) { answer = confirmed ? entered : ""; };
    ui::WindowManager::Instance().RunModal(ui::Open<TextPrompt>(std::move(title), std::move(message), std::move(text),
                                                                std::move(placeholder), multiline, keepAnswer));
    return answer;
}
