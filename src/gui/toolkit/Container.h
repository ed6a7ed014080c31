#pragma once

#include "gui/toolkit/Component.h"

#include <vector>

namespace ui {

class Label;

/// The part that windows and panels share: a list of components, of which later ones lie on top.
class Container {
public:
    /// Makes a component that lives as long as this container, or until `Destroy`, and lists it.
    template <class T, class... Args>
    T& Add(Point position, Point size, Args&&... args)
    {
        return Add(MakeOwned<T>(position, size, std::forward<Args>(args)...));
    }

    /// The same for a component that is made elsewhere.
    template <class T>
    T& Add(Owned<T> component)
    {
        T& added = *component;
        owned.push_back(std::move(component));
        AddComponent(added);
        return added;
    }

    /// Adds the commonest kind of label: left-aligned and vertically centred.
    Label& AddLabel(Point position, Point size, std::string text, Colour colour = style::white);

    /// Lists a component without taking it over. One that is in a container already stays where it is.
    void AddComponent(Component& component);

    /// Takes a component off the list, if it is on it. It lives on and can be added again, here or elsewhere.
    void RemoveComponent(Component& component);

    /// Removes a component that `Add` gave this container, and deletes it when the running dispatch has ended.
    void Destroy(Component& component);

    /// Destroys each of the components and empties the vector.
    template <class T>
    void Destroy(std::vector<T*>& doomed)
    {
        for (T* component : std::exchange(doomed, {}))
            Destroy(*component);
    }

    const std::vector<Component*>& GetComponents() const { return components; }

    /// The window that this container is, or is in; null for a panel that is in none.
    virtual Window* GetEnclosingWindow() = 0;

    /// The screen position of a component placed at (0, 0).
    virtual Point GetContentOrigin() const = 0;

protected:
    ~Container();

    virtual void ComponentAdded(Component&) {}
    virtual void ComponentRemoved() {}

    /// Visits the components first to last. The visitor may add and remove components.
    template <class Visitor>
    void ForEach(Visitor visit)
    {
        for (std::size_t i = 0; i < components.size(); i++)
            visit(*components[i]);
    }

    /// The last-added component for which `matches` holds, or null.
    template <class Predicate>
    Component* FindTopmost(Predicate matches) const
    {
        for (std::size_t i = components.size(); i-- > 0;)
            if (matches(*components[i]))
                return components[i];
        return nullptr;
    }

private:
    std::vector<Component*> components;
    std::vector<Owned<Component>> owned;
};

} // namespace ui
