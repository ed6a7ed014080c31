#pragma once

#include "gui/toolkit/Window.h"

namespace ui {

struct ContextMenuItem {
    int id;
    std::string text;
    bool enabled = true;
};

/// A component's right-click menu. The id of the chosen item goes to its ContextMenuItemChosen.
class ContextMenu : public Window {
public:
    /// Takes the look that the source has now.
    explicit ContextMenu(Component& source);

    void AddItem(ContextMenuItem item);
    /// Each acts on the first item with that id, if there is one.
    void RemoveItem(int id);
    void SetItemText(int id, std::string text);

    void Show(Point screenPosition);

private:
    void OnDraw() override;
    void OnMouseDown(Point at, MouseButton button) override;
    void ItemChosen(int id);

    Component& source;
    ComponentStyle appearance;
    std::vector<ContextMenuItem> items;
    std::vector<Button*> itemButtons;
};

} // namespace ui
