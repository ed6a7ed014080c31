#pragma once

#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "gui/browse/Selection.h"
#include "gui/toolkit/Observers.h"

#include <future>
#include <optional>

class SearchView;

enum class SearchSort { Best, New };

/// Whose saves are listed. All but the first need a logged-in user.
enum class SearchFilter { All, Own, Favourites };

/// What the user is looking for on the server, and the page of it that was found. The search and the popular tags
/// are each fetched on a thread of their own; the destructor waits for both.
class SearchModel {
public:
    /// How many popular tags are asked for.
    static constexpr int PopularTagCount = 24;

    /// Brings the view up to date at once.
    void AddObserver(SearchView& view);

    /// Starts a search and empties the selection. While another search runs, the request is dropped.
    void UpdateSaveList(int page, std::string query);

    /// On every tick: takes over what the threads have found. Never waits.
    void Update();

    // These count from the next search. While one runs they change nothing, but still tell the views, whose toggles
    // have flipped already.
    void SetSort(SearchSort newSort);
    void SetFilter(SearchFilter newFilter);
    SearchSort GetSort() const { return currentSort; }
    SearchFilter GetFilter() const { return filter; }

    const std::string& GetLastQuery() const { return lastQuery; }
    int GetPageNum() const { return currentPage; }
    int GetPageCount() const;

    bool IsSearching() const { return search.valid(); }
    /// Empty while searching.
    const std::vector<SaveInfo>& GetSaveList() const { return found.saves; }
    /// Why the list is empty; nothing when the server just has no such saves.
    const std::string& GetLastError() const { return found.error; }

    /// Whether this is the front page, which has the popular tags in place of its first row of saves.
    bool GetShowTags() const { return showTags; }
    const std::vector<TagCount>& GetTagList() const { return tagList; }

    const Selection<int>& GetSelected() const { return selected; }
    void SetSelected(int saveID, bool isSelected);
    void ClearSelected();

    /// The save that the user has chosen to open; null when there is none.
    const SaveInfo* GetLoadedSave() const { return loadedSave ? &*loadedSave : nullptr; }
    /// Keeps a copy.
    void SetLoadedSave(const SaveInfo* save);

private:
    struct Result {
        std::vector<SaveInfo> saves;
        int count = 0; ///< on all pages
        std::string error;
    };

    bool IsUnfiltered() const;
    std::string Category() const;
    void StartSearch();
    void StartTagFetch();

    std::string lastQuery;
    int currentPage = 1;
    SearchSort currentSort = SearchSort::Best;
    SearchFilter filter = SearchFilter::All;
    bool showTags = true;

    Result found;
    std::vector<TagCount> tagList; ///< kept for good once it has arrived
    Selection<int> selected;
    std::optional<SaveInfo> loadedSave;

    // Valid from the start of a thread until the Update that takes its result. The threads touch nothing else here.
    std::future<Result> search;
    std::future<std::vector<TagCount>> tagFetch;

    Observers<SearchView> observers;
};
