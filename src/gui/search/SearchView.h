#pragma once

#include "client/ClientListener.h"
#include "gui/browse/BrowserWindow.h"

#include <functional>

class SaveInfo;
class SearchController;
class SearchModel;
struct TileGrid;

namespace ui {
class RichLabel;
class SaveButton;
class Textbox;
} // namespace ui

/// The search screen's window: the search box with its buttons, on the front page the message of the day and the
/// popular tags, the grid of saves, and a bottom row that pages and acts on the selection.
class SearchView : public BrowserWindow, private ClientListener {
public:
    explicit SearchView(SearchController& controller);

    void NotifySaveListChanged(const SearchModel& model);
    void NotifyTagListChanged(const SearchModel& model);
    void NotifyPageChanged(const SearchModel& model);
    void NotifySortChanged(const SearchModel& model);
    void NotifyFilterChanged(const SearchModel& model);
    void NotifySelectedChanged(const SearchModel& model);

private:
    void AddSearchRow();
    ui::Button& AddSearchRowButton(int x, int width, std::string text, Icon icon, std::function<void()> action);
    void AddSelectionButtons();
    void AddTagButton(const std::string& tag, int brightness);
    void AddTile(const TileGrid& grid, const SaveInfo& save);

    void EnableNavigation(const SearchModel& model);
    void ShowStatus(const SearchModel& model);
    /// Enables what the logged-in user may do.
    void CheckAccess();

    /// Puts the query into the search box and searches at once.
    void Search(const std::string& query);
    void TextChanged();

    void NotifyUserChanged(Client* client) override;
    void NotifyMessageOfTheDay(Client* client) override;

    void OnTick(float dt) override;
    void OnTryOkay() override;
    void OnNextPage() override;
    void OnPrevPage() override;
    void OnCtrlChanged(bool held) override;
    void OnEscape() override;

    SearchController& controller;

    ui::Textbox* searchField;
    ui::Button* sortButton;
    ui::Button* ownButton;
    ui::Button* favButton;

    ui::RichLabel* motdLabel;
    ui::Label* tagsLabel;
    std::vector<ui::Button*> tagButtons;

    std::vector<ui::SaveButton*> saveButtons;
    ui::Label* errorLabel; ///< stands in for the tiles, also while they load
    ui::Component* loadingSpinner;

    ui::Button* removeSelected;
    ui::Button* unpublishSelected;
    ui::Button* favouriteSelected;
    ui::Button* clearSelection;
};
