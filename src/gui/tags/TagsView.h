#pragma once

#include "gui/toolkit/Window.h"

class TagsController;
class TagsModel;

namespace ui {
class Textbox;
}

/// A row for each tag, with a delete button for those who manage the save, above a box for a new tag.
class TagsView : public ui::Window {
public:
    explicit TagsView(TagsController& controller);

    void NotifyTagsChanged(const TagsModel& model);

private:
    ui::Button& AddDeleteButton(int y, const std::string& tag);
    void AddTag();
    void RemoveTag(const std::string& tag);

    void OnDraw() override { DrawFrame(); }
    void OnTryOkay() override;

    TagsController& controller;
    ui::Textbox* tagField;
    std::vector<ui::Component*> tagComponents;
};
