/*
 * Lays out a dialogue of fixed size around a button that carries the save's id. Widths come from
 * the measured texts, and the hint and the button are centred by them.
 */
#include "gui/dialogues/SaveIDMessage.h"

#include "common/Text.h"
#include "graphics/Graphics.h"
#include "gui/toolkit/CopyTextButton.h"

namespace {

constexpr ui::Point Size{244, 90};
// Centred on the simulation field, not on the whole screen.
constexpr ui::Point CentredOnField{(XRES - Size.x) / 2, (YRES - Size.y) / 2};

ui::Point LabelSize(std::string_view text)
{
    return {Graphics::TextWidth(text) + 20, 16};
}

// Centres across the dialogue only: an item 100 wide starts at (244 - 100) / 2 = 72.
ui::Point CentredAt(int y, ui::Point size)
{
    return {(Size.x - size.x) / 2, y};
}

} // namespace

SaveIDMessage::SaveIDMessage(int saveID) : Dialogue(CentredOnField, Size, "Save ID", "Saved Successfully!")
{
    AddLabel({4, 5}, LabelSize(GetTitle()), GetTitle(), ui::style::informationTitle);
    Add<ui::Label>({4, 24}, LabelSize(GetMessage()), GetMessage())
        .Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);

    const std::string hintText = "Click the box below to copy the save id";
    // Created before the copy button, which takes a reference to it.
    auto& hint = Add<ui::Label>(CentredAt(35, LabelSize(hintText)), LabelSize(hintText), hintText);
    hint.textColour = ui::CopyTextButton::RestingText;

    const std::string id = NumberToString(saveID);
    const ui::Point idSize{Graphics::TextWidth(id) + 10, 18};
    Add<ui::CopyTextButton>(CentredAt(50, idSize), idSize, id, hint);

    cancelButton = &AddAnswer(0, size.x, "OK");
}
