/*
 * Builds a dialogue with one button that grows with its message.
 */
#include "gui/dialogues/ErrorMessage.h"

#include "gui/toolkit/Label.h"
#include "gui/toolkit/WindowManager.h"

ErrorMessage::ErrorMessage(std::string title, std::string message, std::function<void()> dismissed)
    : Dialogue(ui::Centred, {200, 35}, std::move(title), std::move(message))
{
    AddTitle(16, ui::style::errorTitle);
    // A message 20 high gives 35 + 20 + 12 = 67. This must precede AddDismissButton, which reads
    // the height.
    size.y += AddWrappedMessage(*this, {4, 24}, size.x - 8).size.y + 12;
    AddDismissButton(std::move(dismissed));
}

void ErrorMessage::Blocking(std::string title, std::string message)
{
    ui::WindowManager::Instance().RunModal(ui::Open<ErrorMessage>(std::move(title), std::move(message)));
}
