/*
 * Supplies the parts from which the small modal windows are built. A derived constructor adds the
 * title and the message, grows the window by the height of the message if it has to fit, and adds
 * the answer buttons last, since they are placed from the bottom edge.
 */
#include "gui/dialogues/Dialogue.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Label.h"

Dialogue::Dialogue(ui::Point position, ui::Point size, std::string title, std::string message)
    : Window(position, size), title(std::move(title)), message(std::move(message))
{}

void Dialogue::AddTitle(int height, ui::Colour colour)
{
    AddLabel({4, 5}, {size.x - 8, height}, title, colour);
}

ui::Label& Dialogue::AddWrappedMessage(ui::Container& container, ui::Point position, int width)
{
    // FitText leaves the height to the label, so callers read it from the returned label.
    auto& label = container.Add<ui::Label>(position, {width, ui::Label::FitText}, message);
    label.Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    label.SetMultiline(true);
    return label;
}

ui::Button& Dialogue::AddAnswer(int x, int width, std::string text, std::function<void()> answered)
{
    auto& button = Add<ui::Button>({x, size.y - ButtonHeight}, {width, ButtonHeight}, std::move(text));
    button.Align(ui::HorizontalAlign::Left);
    button.SetAction([this, answered = std::move(answered)] {
        // Closing comes first, so a callback that opens another window finds this one off the
        // stack. The callback may still read the dialogue's components, as TextPrompt's does, so
        // SelfDestruct must not free them at once.
        SelfDestruct();
        ui::RunAction(answered);
    });
    return button;
}

void Dialogue::AddDismissButton(std::function<void()> dismissed)
{
    okayButton = cancelButton = &AddAnswer(0, size.x, "Dismiss", std::move(dismissed));
}

void Dialogue::OnDraw()
{
    DrawFrame(ui::Colour::Grey(200));
}
