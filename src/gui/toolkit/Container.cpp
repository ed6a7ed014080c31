/*
 * Keeps two lists: the components that are shown, and those among them that the container also
 * owns. Adding sets a component's parent pointer and removing clears it, so the pointer and the
 * first list must change together. Destroy does both removals.
 */
#include "gui/toolkit/Container.h"

#include "gui/toolkit/Label.h"
#include "gui/toolkit/Window.h"

#include <algorithm>

namespace ui {

Container::~Container()
{
    // Owned components are destroyed after this body. With the parent cleared, their destructors
    // do not call back into a container that is being torn down.
    for (Component* component : components)
        component->parent = nullptr;
}

Label& Container::AddLabel(Point position, Point size, std::string text, Colour colour)
{
    Label& label = Add<Label>(position, size, std::move(text));
    label.Align(HorizontalAlign::Left);
    label.textColour = colour;
    return label;
}

void Container::AddComponent(Component& component)
{
    if (component.parent)
        return;
    component.parent = this;
    components.push_back(&component);
    ComponentAdded(component);
}

void Container::RemoveComponent(Component& component)
{
    if (component.parent != this)
        return;
    component.parent = nullptr;
    std::erase(components, &component);

    // The focus may have been on the component itself or on something inside it.
    Window* window = GetEnclosingWindow();
    // Works only after the parent has been cleared above, since GetParentWindow follows the chain
    // of parents.
    if (window && window->GetFocusedComponent() && window->GetFocusedComponent()->GetParentWindow() != window)
        window->FocusComponent(nullptr);
    ComponentRemoved();
}

void Container::Destroy(Component& component)
{
    RemoveComponent(component);
    const auto found = std::ranges::find(owned, &component, &Owned<Component>::get);
    if (found == owned.end())
        return;
    // Moved out first, so that the list is already in order when the component is let go at the
    // end of the scope.
    const Owned<Component> doomed = std::move(*found);
    owned.erase(found);
}

} // namespace ui
