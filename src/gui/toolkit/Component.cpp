/*
 * Gives controls their link to a container, the placement of their text and icon, and their enter
 * and leave events. Window, screen position and focus are not stored here but looked up through
 * the parent pointer, which Container sets and clears. A component without a parent therefore has
 * no window and no focus, and takes its own position as the screen position.
 */
#include "gui/toolkit/Component.h"

#include "graphics/Graphics.h"
#include "gui/toolkit/ContextMenu.h"

namespace ui {

Component::Component(Point position, Point size) : position(position), size(size) {}

Component::~Component()
{
    // The derived parts are gone by now, so an override of Withdraw does not run from here.
    Component::Withdraw();
}

void Component::Withdraw()
{
    if (contextMenu)
        contextMenu->Withdraw();
    if (parent)
        parent->RemoveComponent(*this);
}

void Component::Align(HorizontalAlign horizontal, VerticalAlign vertical)
{
    appearance.horizontalAlign = horizontal;
    appearance.verticalAlign = vertical;
    laidOut = false;
}

Window* Component::GetParentWindow() const
{
    return parent ? parent->GetEnclosingWindow() : nullptr;
}

Point Component::GetScreenPosition() const
{
    return parent ? parent->GetContentOrigin() + position : position;
}

bool Component::IsFocused() const
{
    const Window* window = GetParentWindow();
    return window && window->GetFocusedComponent() == this;
}

void Component::TrackPointer(Point at, Point moved)
{
    // Subtracting the movement gives the previous point. For a width of 10, x = 12 after a move of
    // 5 means the pointer was at 7, so it has just left.
    const bool wasInside = (at - moved).IsWithin(size);
    if (at.IsWithin(size)) {
        MouseMovedInside(at, moved);
        if (!wasInside)
            MouseEntered(at);
    } else if (wasInside) {
        MouseLeft(at);
    }
}

void Component::ComputeTextPosition(std::string_view displayText)
{
    constexpr int IconAdvance = 15;
    const Sides& margin = appearance.margin;
    const TextExtent extent = Graphics::TextSize(displayText);
    textSize = {extent.width, extent.height};

    // With a height of 20, margins of 2 and text 10 high this is 9: Middle then puts the text at y
    // = 6, Bottom at 11.
    const int spareHeight = size.y - margin.top - margin.bottom - extent.height + 3;
    switch (appearance.verticalAlign) {
    case VerticalAlign::Top: textPosition.y = margin.top + 2; break;
    case VerticalAlign::Middle: textPosition.y = margin.top + spareHeight / 2; break;
    case VerticalAlign::Bottom: textPosition.y = margin.top + spareHeight; break;
    }

    const int spareWidth = InnerWidth() - (extent.width - 1) - (HasIcon() ? IconWidth : 0);
    switch (appearance.horizontalAlign) {
    case HorizontalAlign::Left: textPosition.x = margin.left; break;
    case HorizontalAlign::Centre: textPosition.x = margin.left + spareWidth / 2; break;
    case HorizontalAlign::Right: textPosition.x = margin.left + spareWidth; break;
    }

    if (HasIcon()) {
        // The icon takes the place computed for the text, and the text moves right to make room.
        iconPosition = textPosition - Point(0, 1);
        textPosition.x += IconAdvance;
    }
}

void Component::ShowToolTip(Point at, const std::string& text)
{
    if (Window* window = GetParentWindow(); window && !text.empty())
        window->ShowToolTip(*this, at, text);
}

void Component::ShowContextMenu(Point at)
{
    if (contextMenu)
        contextMenu->Show(GetScreenPosition() + at);
}

} // namespace ui
