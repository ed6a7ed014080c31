/*
 * Asks a question and passes the answer to a callback as a bool. The public constructors differ in
 * their base height and button text and delegate to the private one, which settles the height
 * before it adds the buttons. Blocking runs the same dialogue modally and catches the answer in a
 * local variable.
 */
#include "gui/dialogues/ConfirmPrompt.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Label.h"
#include "gui/toolkit/WindowManager.h"

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, Callback callback)
    : ConfirmPrompt(35, std::move(title), std::move(message), "Continue", std::move(callback))
{}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string buttonText, Callback callback)
    : ConfirmPrompt(50, std::move(title), std::move(message), std::move(buttonText), std::move(callback))
{}

ConfirmPrompt::ConfirmPrompt(int baseHeight, std::string title, std::string message, std::string buttonText,
                             Callback callback)
    : Dialogue(ui::Centred, {250, baseHeight}, std::move(title), std::move(message))
{
    constexpr int OkayWidth = 76;
    AddTitle(15, ui::style::warningTitle);
    // A message 20 high makes a prompt with the base height 35 grow to 35 + 20 + 12 = 67.
    size.y += AddWrappedMessage(*this, {4, 25}, size.x - 8).size.y + 12;

    const int okayX = size.x - OkayWidth;
    // Cancel is 175 wide and the okay button starts at 174, so they overlap by one column.
    cancelButton = &AddAnswer(0, okayX + 1, "Cancel", [callback] { ui::RunAction(callback, false); });
    okayButton = &AddAnswer(okayX, OkayWidth, std::move(buttonText), [callback] { ui::RunAction(callback, true); });
    okayButton->appearance.textInactive = ui::style::warningTitle;
}

bool ConfirmPrompt::Blocking(std::string title, std::string message, std::string buttonText)
{
    // Stays false unless the okay button's callback sets it. The callback may hold a reference to
    // it because RunModal waits for the answer.
    bool answer = false;
    ui::WindowManager::Instance().RunModal(ui::Open<ConfirmPrompt>(
        std::move(title), std::move(message), std::move(buttonText), [&](bool confirmed) { answer = confirmed; }));
    return answer;
}
