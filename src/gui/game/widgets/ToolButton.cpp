/*
 * Draws a tool as an icon or a name on its colour, with a border that shows the slot it fills. A
 * press only arms the button; the release picks the slot by mouse button, updates the border and
 * runs the action, which can then read the slot from the selection state.
 */
#include "gui/game/widgets/ToolButton.h"

#include "gui/toolkit/Drawing.h"

namespace {

// Indexed by ToolSlot, so the order must follow that enum.
constexpr ui::Colour SlotColours[ToolSlotCount] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255}};

} // namespace

ToolButton::ToolButton(ui::Point position, ui::Point size, std::string text, std::string toolTip)
    : Button(position, size, std::move(text), std::move(toolTip))
{
    appearance.borderActive = SlotColours[LeftTool];
    SetSelectionState(NoToolSlot);
}

void ToolButton::ShowTool(const Tool& tool)
{
    ShowTool(tool, tool.GetTexture(IconSize.x, IconSize.y));
}

void ToolButton::ShowTool(const Tool& tool, std::optional<PixelBuffer> icon)
{
    // The name appears only when there is no icon to show.
    SetText(icon ? "" : tool.GetName());
    toolTip = tool.GetDescription();
    appearance.texture = std::move(icon);
    appearance.backgroundInactive = tool.GetColour();
}

void ToolButton::SetSelectionState(int state)
{
    selectionState = state;
    // Any state outside the table gives a black border, so NoToolSlot needs no case of its own.
    appearance.borderInactive = state >= 0 && state < ToolSlotCount ? SlotColours[state] : ui::style::black;
}

void ToolButton::Draw(ui::Point screenPosition)
{
    // Has to come before textPosition is used below.
    EnsureLaidOut();
    const ui::Point face = screenPosition + ui::Point(2, 2);
    if (appearance.texture)
        ui::Screen().DrawImage(*appearance.texture, face.x, face.y, 255);
    else
        ui::FillRect(face, size - ui::Point(4, 4), appearance.backgroundInactive);

    // Only a button without a slot shows the hover colour, so that the border of a chosen tool
    // keeps telling its slot.
    const bool hoverMark = pointerInside && selectionState == NoToolSlot;
    ui::DrawRect(screenPosition, size, hoverMark ? appearance.borderActive : appearance.borderInactive);

    const bool onDark = appearance.backgroundInactive.Brightness() < ui::style::BrightBackground;
    ui::DrawText(screenPosition + textPosition, GetDisplayText(), onDark ? ui::style::white : ui::style::black);
}

void ToolButton::MousePressedOn(ui::Point, ui::MouseButton)
{
    // Every mouse button counts as the left one does on a plain button.
    leftButtonDown = true;
}

void ToolButton::MouseReleasedOn(ui::Point, ui::MouseButton button)
{
    // A release counts only after a press on this button, and the exchange disarms it for the next
    // one.
    if (!std::exchange(leftButtonDown, false))
        return;
    if (button == ui::MouseButton::Left)
        SetSelectionState(LeftTool);
    else if (button == ui::MouseButton::Right)
        SetSelectionState(RightTool);
    else if (button == ui::MouseButton::Middle)
        SetSelectionState(AlternateTool);
    Activate();
}
