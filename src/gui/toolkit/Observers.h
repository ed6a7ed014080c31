#pragma once

#include <vector>

/// The views that a model tells of its changes. They are only borrowed.
template <class View>
class Observers {
public:
    void Add(View& view) { views.push_back(&view); }

    /// Calls one of the view's notifications on each view, in the order of adding.
    template <class Notification, class Model>
    void Notify(Notification View::*notification, Model& model) const
    {
        for (View* view : views)
            (view->*notification)(model);
    }

private:
    std::vector<View*> views;
};
