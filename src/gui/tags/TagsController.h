#pragma once

#include "gui/tags/TagsModel.h"
#include "gui/tags/TagsView.h"
#include "gui/toolkit/ScreenController.h"

/// The screen that adds tags to an online save and removes them.
class TagsController : public ScreenController {
public:
    /// The save's tags are changed in place; it must live until the screen has closed.
    TagsController(ControllerCallback closed, SaveInfo& save) : ScreenController(std::move(closed)), model(save)
    {
        model.AddObserver(view);
    }

    ui::Window& GetView() override { return view; }

    // Both throw TagsModelException.
    void AddTag(const std::string& tag) { model.AddTag(tag); }
    void RemoveTag(const std::string& tag) { model.RemoveTag(tag); }

private:
    TagsModel model;
    TagsView view{*this};
};
