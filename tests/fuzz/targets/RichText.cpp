// A text from the server with links and colour codes: as a message of the day, and as a comment that is wrapped.

#include "fuzz/Fuzz.h"
#include "gui/toolkit/Label.h"
#include "gui/toolkit/RichLabel.h"
#include "gui/toolkit/WindowManager.h"

namespace {

class IdleHost : public ui::Host {
    void RunLoopUntil(const std::function<bool()>&) override {}
    void SetClipboardText(const std::string&) override {}
    std::string GetClipboardText() override { return ""; }
    int GetKeyModifiers() override { return 0; }
    std::chrono::milliseconds Now() override { return {}; }
    void OpenUri(const std::string&) override {}
};

/// Draws the component with a stretch of it selected, where it lets itself be selected.
void DragAcrossAndDraw(ui::Component& component, unsigned choice)
{
    const ui::Point from(int(choice % 97), int(choice % 13)), to(int(choice % 151), int(choice % 47));
    component.MousePressedOn(from, ui::MouseButton::Left);
    component.MouseMoved(to, to - from);
    component.Draw({10, 10});
}

} // namespace

void Fuzz(ByteView input)
{
    static Graphics screen;
    static IdleHost host;
    static ui::WindowManager windows(screen, host);

    const std::string text(AsText(input));
    const unsigned choice = ChoiceOf(input);
    const ui::Point size(int(choice % 200), 50);
    try {
        ui::RichLabel message({0, 0}, size, text);
        DragAcrossAndDraw(message, choice);
    } catch (const RichTextParseException&) {
    }

    ui::Label comment({0, 0}, size, text);
    comment.SetMultiline(true);
    DragAcrossAndDraw(comment, choice);
}
