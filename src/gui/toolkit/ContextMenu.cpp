/*
 * Keeps a list of items and turns it into a window of buttons each time the menu is shown. A
 * change to the items therefore appears at the next Show. A click on a button hides the menu and
 * then passes the item's id to the source component, while a press outside just hides it.
 */
#include "gui/toolkit/ContextMenu.h"

#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"

#include <algorithm>

namespace ui {

ContextMenu::ContextMenu(Component& source) : Window({}, {}), source(source), appearance(source.appearance) {}

void ContextMenu::AddItem(ContextMenuItem item)
{
    items.push_back(std::move(item));
}

void ContextMenu::RemoveItem(int id)
{
    if (const auto item = std::ranges::find(items, id, &ContextMenuItem::id); item != items.end())
        items.erase(item);
}

void ContextMenu::SetItemText(int id, std::string text)
{
    if (const auto item = std::ranges::find(items, id, &ContextMenuItem::id); item != items.end())
        item->text = std::move(text);
}

void ContextMenu::Show(Point screenPosition)
{
    constexpr int Width = 100;
    constexpr int ItemHeight = 16;

    // Also empties the vector, so the buttons of an earlier showing do not pile up.
    Destroy(itemButtons);
    position = screenPosition;
    size = {Width, ItemHeight * int(items.size())};

    int y = 1;
    for (const ContextMenuItem& item : items) {
        Button& button = Add<Button>({1, y}, {Width - 2, ItemHeight}, item.text);
        button.appearance = appearance;
        button.enabled = item.enabled;
        // The id is copied, because the item may be moved or erased while the menu is open.
        button.SetAction([this, id = item.id] { ItemChosen(id); });
        itemButtons.push_back(&button);
        y += ItemHeight - 1; // neighbours share a border
    }
    Window::Show();
}

void ContextMenu::ItemChosen(int id)
{
    Hide();
    Halt();
    source.ContextMenuItemChosen(id);
}

void ContextMenu::OnDraw()
{
    FillRect(position, size, Colour::Grey(100));
    DrawRect(position, size, appearance.backgroundInactive);
}

void ContextMenu::OnMouseDown(Point at, MouseButton)
{
    const Point edge{1, 1};
    // Shifted by one pixel, so a press on the top row or left column of the frame counts as
    // outside.
    if (!(at - position - edge).IsWithin(size - edge))
        Hide();
}

} // namespace ui
