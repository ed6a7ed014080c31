/*
 * Lists a save's tags and lets the user add or remove them. A request goes through the controller
 * to the model, which waits for the server and then calls NotifyTagsChanged, where the rows are
 * built anew. A refusal arrives as an exception and becomes an error message, with the rows left
 * as they were.
 */
#include "gui/tags/TagsView.h"

#include "client/Client.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/tags/TagsController.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Textbox.h"

namespace {

constexpr int RowHeight = 16;
constexpr int FirstRowY = 37;
constexpr std::size_t ShortestTag = 4;

} // namespace

TagsView::TagsView(TagsController& tagsController) : Window(ui::Centred, {195, 250}), controller(tagsController)
{
    cancelButton = &Add<ui::Button>({0, size.y - RowHeight}, {size.x, RowHeight}, "Close");
    cancelButton->Align(ui::HorizontalAlign::Left);
    cancelButton->SetAction([this] { controller.Exit(); });

    tagField = &Add<ui::Textbox>({8, size.y - 40}, {size.x - 60, RowHeight}, "", "[new tag]");
    tagField->appearance.icon = Icon::Tag;
    tagField->Align(ui::HorizontalAlign::Left);

    // The box is 195 - 60 = 135 wide and starts at 8, so the button spans 147 to 187 and leaves
    // the same margin of 8 on the right.
    auto& addButton = Add<ui::Button>(tagField->position + ui::Point(tagField->size.x + 4, 0), {40, RowHeight}, "Add");
    addButton.SetIcon(Icon::Add);
    addButton.Align(ui::HorizontalAlign::Left);
    addButton.SetAction([this] { AddTag(); });
    addButton.enabled = Client::Instance().GetUser().IsLoggedIn();

    auto& title =
        Add<ui::Label>({5, 5}, {185, 28}, "Manage tags:    \bgTags are only to \nbe used to improve search results");
    title.Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    title.SetMultiline(true);
}

void TagsView::NotifyTagsChanged(const TagsModel& model)
{
    Destroy(tagComponents);
    const bool mayRemove = Client::Instance().GetUser().Manages(model.GetSave().GetUserName());
    int y = FirstRowY;
    for (const std::string& tag : model.GetSave().GetTags()) {
        tagComponents.push_back(&AddLabel({35, y - 2}, {120, RowHeight}, tag));
        if (mayRemove)
            tagComponents.push_back(&AddDeleteButton(y, tag));
        y += RowHeight;
    }
}

ui::Button& TagsView::AddDeleteButton(int y, const std::string& tag)
{
    auto& button = Add<ui::Button>({15, y}, {11, 12});
    button.appearance.border = {};
    button.appearance.margin.top += 2;
    button.SetIcon(Icon::Delete);
    // The tag is captured by value, since a successful removal replaces the list that the
    // reference points into.
    button.SetAction([this, tag] { RemoveTag(tag); });
    return button;
}

void TagsView::AddTag()
{
    // Turned down without asking the server: "abc" has 3 characters, one too few. The text stays
    // in the box to be completed.
    if (tagField->GetText().size() < ShortestTag) {
        ui::Open<ErrorMessage>("Tag not long enough", "Must be at least 4 letters");
        return;
    }
    try {
        controller.AddTag(tagField->GetText());
    } catch (const TagsModelException& error) {
        ui::Open<ErrorMessage>("Could not add tag", error.what());
    }
    // Also reached after a refusal by the server, so the box is emptied either way.
    tagField->SetText("");
}

void TagsView::RemoveTag(const std::string& tag)
{
    try {
        controller.RemoveTag(tag);
    } catch (const TagsModelException& error) {
        ui::Open<ErrorMessage>("Could not remove tag", error.what());
    }
}

void TagsView::OnTryOkay()
{
    // Without the focus in the box, confirming the window adds nothing.
    if (tagField->IsFocused())
        AddTag();
}
