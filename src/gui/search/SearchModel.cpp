/*
 * Holds the search settings, the page found and the selection, and tells the view about changes.
 * UpdateSaveList starts a search on another thread, and Update, called on each tick, moves a
 * finished result into the model. The future itself marks a running search: it is valid from the
 * start until its result is taken, and meanwhile changes of sort, filter or page are refused.
 */
#include "gui/search/SearchModel.h"

#include "client/Client.h"
#include "common/System.h"
#include "gui/browse/Paging.h"
#include "gui/search/SearchView.h"

namespace {

/// The tiles that the front page gives up for the popular tags.
constexpr std::int64_t PlacesOfTags = 5;

/// Work for which no thread could be started counts as finished, and is done when its result is taken.
template <class T>
bool HasFinished(const std::future<T>& work)
{
    return work.valid() && work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace

void SearchModel::AddObserver(SearchView& view)
{
    observers.Add(view);
    view.NotifySaveListChanged(*this);
    view.NotifyPageChanged(*this);
    view.NotifySortChanged(*this);
    view.NotifyFilterChanged(*this);
    view.NotifyTagListChanged(*this);
}

void SearchModel::UpdateSaveList(int page, std::string query)
{
    if (IsSearching())
        return;
    lastQuery = std::move(query);
    currentPage = page;
    // Drops the saves and the error but keeps the count, so that the page count does not collapse
    // while the next page loads.
    found = {.count = found.count};
    showTags = page == 1 && IsUnfiltered();

    // An empty tag list is asked for again on the next visit to the front page, but never while a
    // fetch is still under way.
    if (showTags && tagList.empty() && !tagFetch.valid())
        StartTagFetch();
    // Comes before the notifications, so that the view already finds IsSearching true and shows
    // the loading state.
    StartSearch();

    observers.Notify(&SearchView::NotifySaveListChanged, *this);
    observers.Notify(&SearchView::NotifyTagListChanged, *this);
    observers.Notify(&SearchView::NotifyPageChanged, *this);
    ClearSelected();
}

void SearchModel::StartSearch()
{
    const char* sort = currentSort == SearchSort::New ? "date" : "votes";
    // The start, the query and the category are worked out on the calling thread and captured by
    // value, so the new thread never reads members that may change meanwhile.
    search = std::async([start = PageStart(currentPage), query = lastQuery, sort, category = Category()] {
        ReserveSignalStack();
        Result result;
        result.saves = Client::Instance().SearchSaves(start, PageSize, query, sort, category, result.count);
        result.error = Client::GetLastError();
        return result;
    });
}

void SearchModel::StartTagFetch()
{
    tagFetch = std::async([] {
        ReserveSignalStack();
        int total = 0;
        return Client::Instance().GetTags(0, PopularTagCount, "", total);
    });
}

void SearchModel::Update()
{
    if (HasFinished(search)) {
        // Taking the result makes the future invalid, so the views notified next see an idle model
        // and enable their buttons again.
        found = search.get();
        observers.Notify(&SearchView::NotifyPageChanged, *this);
        observers.Notify(&SearchView::NotifySaveListChanged, *this);
    }
    if (HasFinished(tagFetch)) {
        tagList = tagFetch.get();
        observers.Notify(&SearchView::NotifyTagListChanged, *this);
    }
}

bool SearchModel::IsUnfiltered() const
{
    return filter == SearchFilter::All && currentSort == SearchSort::Best && lastQuery.empty();
}

std::string SearchModel::Category() const
{
    if (filter == SearchFilter::Favourites)
        return "Favourites";
    const User user = Client::Instance().GetUser();
    // Own without a logged-in user gives the empty category, the same as All.
    return filter == SearchFilter::Own && user.IsLoggedIn() ? "by:" + user.username : "";
}

int SearchModel::GetPageCount() const
{
    // The tags take up places like saves do: 96 saves found count as 101 in the unfiltered list.
    return PageCount(found.count + (IsUnfiltered() ? PlacesOfTags : 0));
}

void SearchModel::SetSort(SearchSort newSort)
{
    if (!IsSearching())
        currentSort = newSort;
    observers.Notify(&SearchView::NotifySortChanged, *this);
}

void SearchModel::SetFilter(SearchFilter newFilter)
{
    if (!IsSearching())
        filter = newFilter;
    observers.Notify(&SearchView::NotifyFilterChanged, *this);
}

void SearchModel::SetSelected(int saveID, bool isSelected)
{
    // Views are told only if Set reports true.
    if (selected.Set(saveID, isSelected))
        observers.Notify(&SearchView::NotifySelectedChanged, *this);
}

void SearchModel::ClearSelected()
{
    selected.Clear();
    observers.Notify(&SearchView::NotifySelectedChanged, *this);
}

void SearchModel::SetLoadedSave(const SaveInfo* save)
{
    loadedSave = save ? std::optional(*save) : std::nullopt;
}
