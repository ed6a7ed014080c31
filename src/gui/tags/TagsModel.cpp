/*
 * Sends tag changes to the server, then replaces the save's tags with the list in the reply and
 * tells the views.
 */
#include "gui/tags/TagsModel.h"

#include "client/Client.h"
#include "gui/tags/TagsView.h"

void TagsModel::AddObserver(TagsView& view)
{
    observers.Add(view);
    view.NotifyTagsChanged(*this);
}

void TagsModel::AddTag(const std::string& tag)
{
    TakeReply(Client::Instance().AddTag(save.GetID(), tag));
}

void TagsModel::RemoveTag(const std::string& tag)
{
    TakeReply(Client::Instance().RemoveTag(save.GetID(), tag));
}

void TagsModel::TakeReply(std::optional<std::vector<std::string>> tags)
{
    // No list means failure: the save and the views stay as they were.
    if (!tags)
        throw TagsModelException(Client::GetLastError());
    save.SetTags(std::move(*tags));
    observers.Notify(&TagsView::NotifyTagsChanged, *this);
}
