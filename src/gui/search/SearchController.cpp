/*
 * Turns what the user does in the search view into changes of the model, and runs the screen's
 * work from the view's tick. Each tick sends a typed query that is due, lets the model take in
 * finished fetches, repeats a search whose result is out of date, and looks whether the preview
 * has closed. The model drops a search while another runs, so reloads that must not be lost are
 * kept as flags until it is idle.
 */
#include "gui/search/SearchController.h"

#include "client/Client.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/preview/PreviewController.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"

namespace {

constexpr std::chrono::milliseconds TypingPause{600};

std::chrono::milliseconds Now()
{
    return ui::WindowManager::Instance().GetHost().Now();
}

bool IsLoggedIn()
{
    return Client::Instance().GetUser().IsLoggedIn();
}

} // namespace

SearchController::SearchController(ControllerCallback closed) : ScreenController(std::move(closed))
{
    model.AddObserver(view);
    LoadPage(1);
}

SearchController::~SearchController() = default;

// The model is updated before the stale flags are looked at, so a search that has just finished
// makes room for the reload within the same tick.
void SearchController::Update()
{
    if (nextQueryTime && Now() > *nextQueryTime)
        DoSearch(nextQuery, true);
    model.Update();
    ReloadIfStale();

    // The model holds its own copy of the chosen save, so the preview can go first. Without a
    // chosen save the user stays on the search screen.
    if (activePreview && activePreview->HasExited()) {
        activePreview.reset();
        if (GetLoadedSave())
            Exit();
    }
}

void SearchController::ReloadIfStale()
{
    if (model.IsSearching())
        return;
    // The current filter is applied again because ChangeFilter checks the login: after a logout,
    // Own becomes All.
    if (std::exchange(filterStale, false))
        ChangeFilter(model.GetFilter());
    // If the filter has just started a search, this request is dropped, and that search brings a
    // fresh list anyway.
    if (std::exchange(pageStale, false))
        LoadPage(model.GetPageNum());
}

void SearchController::DoSearch(std::string query, bool now)
{
    nextQuery = std::move(query);
    if (now) {
        nextQueryTime.reset();
        model.UpdateSaveList(1, nextQuery);
    } else {
        // Each call moves the deadline: with texts at 1000 and 1300 ms, the query becomes due
        // after 1900 ms, not 1600.
        nextQueryTime = Now() + TypingPause;
    }
}

void SearchController::NextPage()
{
    if (model.GetPageNum() < model.GetPageCount())
        LoadPage(model.GetPageNum() + 1);
}

void SearchController::PrevPage()
{
    if (model.GetPageNum() > 1)
        LoadPage(model.GetPageNum() - 1);
}

void SearchController::ChangeSort()
{
    model.SetSort(model.GetSort() == SearchSort::New ? SearchSort::Best : SearchSort::New);
    LoadPage(1);
}

void SearchController::ChangeFilter(SearchFilter filter)
{
    model.SetFilter(IsLoggedIn() ? filter : SearchFilter::All);
    LoadPage(1);
}

void SearchController::UserChanged()
{
    ClearSelection();
    filterStale = model.GetFilter() != SearchFilter::All;
}

void SearchController::OpenSave(int saveID, int saveDate)
{
    // The preview shows the save's id over this part of the picture that is kept of the search screen.
    ui::FillRect({XRES / 3, ScreenHeight - 20}, {XRES / 3, 20}, ui::style::black.WithAlpha(150));

    // The callback reads activePreview only when it runs, since the pointer is not yet assigned
    // while the preview is being built.
    activePreview = ui::MakeOwned<PreviewController>(saveID, saveDate, instantOpen,
                                                     [this] { model.SetLoadedSave(activePreview->GetSaveToOpen()); });
    activePreview->Show();
}

void SearchController::Selected(int saveID, bool selected)
{
    if (IsLoggedIn())
        model.SetSelected(saveID, selected);
}

void SearchController::RemoveSelected()
{
    ConfirmRemoval("Delete saves", "delete", BulkAction::Remove);
}

void SearchController::UnpublishSelected()
{
    ConfirmRemoval("Unpublish saves", "hide", BulkAction::Unpublish);
}

void SearchController::FavouriteSelected()
{
    ActOnSelection(model.GetFilter() == SearchFilter::Favourites ? BulkAction::Unfavourite : BulkAction::Favourite);
}

void SearchController::ConfirmRemoval(const std::string& title, const std::string& verb, BulkAction action)
{
    ui::Open<ConfirmPrompt>(title, model.GetSelected().Question(verb, "save"), [this, action](bool confirmed) {
        if (!confirmed)
            return;
        ActOnSelection(action);
        // The task has only been started here, so the list is marked for a later reload instead of
        // being fetched at once.
        pageStale = true;
    });
}

void SearchController::ActOnSelection(BulkAction action)
{
    // The ids are handed over before the selection is emptied; the other way round the task would
    // get none.
    StartBulkAction(action, model.GetSelected().GetIds());
    ClearSelection();
}
