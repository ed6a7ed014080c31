/*
 * Adds the bottom button that closes a tool's form and then runs what the form confirms.
 */
#include "gui/game/windows/ToolWindow.h"

#include "gui/toolkit/Button.h"

void ToolWindow::AddOkayButton(int height, std::function<void()> confirmed)
{
    okayButton = &Add<ui::Button>({0, size.y - height}, {size.x, height}, "OK");
    okayButton->Align(ui::HorizontalAlign::Left);
    okayButton->SetAction([this, confirmed = std::move(confirmed)] {
        // The callbacks use their window's members, so the window object must outlive this call.
        Exit();
        confirmed();
    });
}
