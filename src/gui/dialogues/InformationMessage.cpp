/*
 * Shows a text in a window of fixed size with one button, using a scroll panel if the text is
 * large.
 */
#include "gui/dialogues/InformationMessage.h"

#include "gui/toolkit/Label.h"
#include "gui/toolkit/ScrollPanel.h"

InformationMessage::InformationMessage(std::string title, std::string message, bool large)
    : Dialogue(ui::Centred, large ? ui::Point(400, 250) : ui::Point(200, 75), std::move(title), std::move(message))
{
    if (large) {
        auto& panel = Add<ui::ScrollPanel>({4, 24}, {size.x - 8, 206});
        // The label is 372 wide and starts at 4 in a panel of 392, which leaves 16 free on the
        // right.
        panel.innerSize.y = AddWrappedMessage(panel, {4, 0}, size.x - 28).size.y + 4;
    } else {
        Add<ui::Label>({4, 24}, {size.x - 8, 60}, GetMessage())
            .Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    }
    AddTitle(16, ui::style::informationTitle);
    AddDismissButton();
}
