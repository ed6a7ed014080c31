/*
 * Reads the client's stamps one page at a time and tells the observing views what has changed. The
 * selection is held by stamp id, apart from the page, so turning pages leaves it alone.
 */
#include "gui/stamps/LocalBrowserModel.h"

#include "client/Client.h"
#include "gui/browse/Paging.h"
#include "gui/stamps/LocalBrowserView.h"

int LocalBrowserModel::GetPageCount()
{
    return PageCount(Client::Instance().GetStampCount());
}

void LocalBrowserModel::UpdateSavesList(int page)
{
    // Deletions can leave fewer pages than before: asked for page 5 when 3 are left, this settles
    // on 3.
    currentPage = std::min(page, GetPageCount());
    savesList.clear();
    for (const std::string& stampID : Client::Instance().GetStamps(PageStart(currentPage), PageSize))
        if (std::optional<SaveFile> stamp = Client::GetStamp(stampID))
            savesList.push_back(std::move(*stamp));

    observers.Notify(&LocalBrowserView::NotifyPageChanged, *this);
    observers.Notify(&LocalBrowserView::NotifySavesListChanged, *this);
}

void LocalBrowserModel::SetSelected(const std::string& stampID, bool isSelected)
{
    if (selected.Set(stampID, isSelected))
        observers.Notify(&LocalBrowserView::NotifySelectedChanged, *this);
}

void LocalBrowserModel::ClearSelected()
{
    selected.Clear();
    observers.Notify(&LocalBrowserView::NotifySelectedChanged, *this);
}
