#pragma once

#include "gui/search/BulkActions.h"
#include "gui/search/SearchModel.h"
#include "gui/search/SearchView.h"
#include "gui/toolkit/ScreenController.h"

class PreviewController;

/// The screen that searches the save server. Its opener keeps it and calls `Show` again, so that it comes back as the
/// user left it. The opener's callback asks `GetLoadedSave`.
class SearchController : public ScreenController {
public:
    /// Starts to fetch the front page.
    explicit SearchController(ControllerCallback closed);
    ~SearchController() override;

    ui::Window& GetView() override { return view; }

    /// The save, with its content, that the user has chosen to open; null when there is none.
    const SaveInfo* GetLoadedSave() const { return model.GetLoadedSave(); }
    /// For the opener, when it has taken its copy.
    void ReleaseLoadedSave() { model.SetLoadedSave(nullptr); }

    // For the view.

    /// On every tick.
    void Update();

    /// Unless `now`, the search waits for a pause in the typing.
    void DoSearch(std::string query, bool now);
    void NextPage();
    void PrevPage();
    void ChangeSort();
    /// Shows all saves instead while nobody is logged in.
    void ChangeFilter(SearchFilter filter);
    /// Drops what belonged to the previous user: the selection, and the list if it is filtered.
    void UserChanged();

    /// While set, a save opens without waiting in its preview.
    void InstantOpen(bool instant) { instantOpen = instant; }
    void OpenSave(int saveID, int saveDate);

    void Selected(int saveID, bool selected);
    void ClearSelection() { model.ClearSelected(); }
    void RemoveSelected();
    void UnpublishSelected();
    /// In the list of favourites, takes the saves off it.
    void FavouriteSelected();

private:
    void ConfirmRemoval(const std::string& title, const std::string& verb, BulkAction action);
    void ActOnSelection(BulkAction action);
    void LoadPage(int page) { model.UpdateSaveList(page, model.GetLastQuery()); }
    void ReloadIfStale();

    SearchModel model;
    SearchView view{*this};
    ui::Owned<PreviewController> activePreview;
    bool instantOpen = false;

    std::string nextQuery;
    /// On the host's clock; nothing when no query is waiting.
    std::optional<std::chrono::milliseconds> nextQueryTime;

    // Reasons to search again as soon as the view is on top and no search runs.
    bool filterStale = false;
    bool pageStale = false;
};
