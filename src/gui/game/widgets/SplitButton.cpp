/*
 * Splits one button into two by remembering which side of splitOffset was pressed and choosing the
 * action and tool tip by it or by the pointer's place.
 */
#include "gui/game/widgets/SplitButton.h"

#include "gui/toolkit/Action.h"
#include "gui/toolkit/Drawing.h"

SplitButton::SplitButton(ui::Point position, ui::Point size, std::string text, std::string toolTip,
                         std::string secondToolTip, int splitOffset)
    : Button(position, size, std::move(text), std::move(toolTip)), secondToolTip(std::move(secondToolTip)),
      splitOffset(splitOffset)
{}

void SplitButton::SetSplitActions(Action leftPart, Action rightPart)
{
    // Only the press decides which action runs, so moving to the other part before letting go
    // changes nothing.
    SetAction([this, leftPart = std::move(leftPart), rightPart = std::move(rightPart)] {
        ui::RunAction(leftPartPressed ? leftPart : rightPart);
    });
}

void SplitButton::Draw(ui::Point screenPosition)
{
    Button::Draw(screenPosition);
    if (splitVisible)
        ui::DrawLine(screenPosition + ui::Point(splitOffset, 1), screenPosition + ui::Point(splitOffset, size.y - 2),
                     ui::Colour::Grey(180));
}

void SplitButton::MouseEntered(ui::Point at)
{
    // The base method is not called, so the flag has to be set here. A disabled button gets the
    // flag but shows no tool tip on entry.
    pointerInside = true;
    if (enabled)
        ShowPartToolTip(at);
}

void SplitButton::MousePressedOn(ui::Point at, ui::MouseButton button)
{
    Button::MousePressedOn(at, button);
    leftPartPressed = at.x < splitOffset;
}

void SplitButton::RefreshDisplayText()
{
    constexpr int RoomForTheLine = 3;
    Button::RefreshDisplayText();
    // Added after the base call, which works out the text's position, so that the shift applies to
    // the fresh value.
    textPosition.x += RoomForTheLine;
}

void SplitButton::ShowPartToolTip(ui::Point at)
{
    ShowToolTip(at, splitVisible && at.x < splitOffset ? toolTip : secondToolTip);
}
