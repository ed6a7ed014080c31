/*
 * Builds the search window and keeps its widgets in step with the model. Input goes to the
 * controller, which changes the model, and the model answers through the Notify methods, which
 * rebuild the tiles and tags or set the buttons anew. The toggles flip on a click before the model
 * has agreed, so the notifications also put them back when a change was refused. The view's tick
 * drives the controller, and through it the whole screen.
 */
#include "gui/search/SearchView.h"

#include "client/Client.h"
#include "common/Text.h"
#include "gui/browse/TileGrid.h"
#include "gui/search/SearchController.h"
#include "gui/tiles/SaveButton.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/RichLabel.h"
#include "gui/toolkit/Spinner.h"
#include "gui/toolkit/Textbox.h"

namespace {

constexpr int SearchRowY = 10;
constexpr int SearchRowHeight = 17;

/// Typing starts no search for a shorter text, except for the empty one.
constexpr std::size_t ShortestTypedQuery = 4;

// Six columns hold the 24 tags in four rows of 14 pixels, from 61 to 117, just above the front
// page's tiles at 121.
constexpr TileGrid TagCloud{.origin{2, 61}, .pitch{104, 14}, .gap = 2, .columns = 6};

struct SaveLayout {
    TileGrid grid;
    std::size_t places;
};

constexpr SaveLayout FullPage{{.origin{2, 29}, .pitch{125, 94}, .gap = 2, .columns = 5}, 20};
// Three rows of five instead of four: the tags take the place of one row. Both layouts end at
// nearly the same height, 29 + 4 * 94 = 405 and 121 + 3 * 95 = 406.
constexpr SaveLayout FrontPage{{.origin{2, 121}, .pitch{125, 95}, .gap = 2, .columns = 5}, 15};

/// From 127 for a tag that no save has, to 255 for one as popular as the first.
int TagBrightness(int count, int firstCount)
{
    if (firstCount == 0)
        return 192;
    // With 200 uses for the first tag, one with 50 gets 127 + 32 = 159. The product is taken in 64
    // bits so that a large count cannot overflow, and the clamp holds if a later tag has a higher
    // count than the first.
    return 127 + int(std::clamp<std::int64_t>(128 * std::int64_t(count) / firstCount, 0, 128));
}

} // namespace

// The rows of buttons must exist before CheckAccess, and the label before the message is set,
// because both are used through plain pointers that are unset until then.
SearchView::SearchView(SearchController& searchController) : BrowserWindow(109), controller(searchController)
{
    AddSearchRow();
    AddSelectionButtons();
    loadingSpinner = &Add<ui::Spinner>({size.x / 2 - 12, size.y / 2 + 12}, {24, 24});
    errorLabel = &Add<ui::Label>({size.x / 2 - 100, size.y / 2 - 6}, {200, 12});
    tagsLabel = &Add<ui::Label>({270, 44}, {89, 16}, "\boPopular Tags:");
    motdLabel = &Add<ui::RichLabel>({51, 30}, {527, 16});

    Client::Instance().AddListener(this);
    // Fetches the message the client holds now, without waiting for a notification. The qualified
    // name makes it plain that no override of a derived class can run from a constructor.
    SearchView::NotifyMessageOfTheDay(&Client::Instance());
    CheckAccess();
}

void SearchView::AddSearchRow()
{
    sortButton = &AddSearchRowButton(489, 61, "", Icon::None, [this] { controller.ChangeSort(); });
    ownButton = &AddSearchRowButton(559, 61, "My Own", Icon::Folder, [this] {
        // The button has already flipped when this runs, so its state is the wanted one; releasing
        // it goes back to all saves.
        controller.ChangeFilter(ownButton->GetToggleState() ? SearchFilter::Own : SearchFilter::All);
    });
    favButton = &AddSearchRowButton(466, 17, "", Icon::Favourite, [this] {
        controller.ChangeFilter(favButton->GetToggleState() ? SearchFilter::Favourites : SearchFilter::All);
    });
    for (ui::Button* toggle : {sortButton, ownButton, favButton})
        toggle->SetTogglable(true);

    // Neighbours overlap by one pixel and so share a border: the field ends at 60 + 391 = 451 and
    // this button starts at 450, ends at 467, and the favourites button starts at 466.
    ui::Button* clearButton = &AddSearchRowButton(450, 17, "", Icon::Close, [this] { Search(""); });
    clearButton->appearance.margin.top += 2;
    for (ui::Button* joinedToField : {favButton, clearButton}) {
        joinedToField->appearance.margin.left += 2;
        joinedToField->appearance.borderInactive = ui::Colour::Grey(170);
    }

    searchField = &Add<ui::Textbox>({60, SearchRowY}, {391, SearchRowHeight}, "", "[search]");
    searchField->appearance.icon = Icon::Search;
    searchField->Align(ui::HorizontalAlign::Left);
    searchField->SetAction([this] { TextChanged(); });
    AddLabel({10, SearchRowY}, {50, 16}, "Search:");
}

ui::Button& SearchView::AddSearchRowButton(int x, int width, std::string text, Icon icon, std::function<void()> action)
{
    auto& button = Add<ui::Button>({x, SearchRowY}, {width, SearchRowHeight}, std::move(text));
    button.SetIcon(icon);
    button.SetAction(std::move(action));
    return button;
}

void SearchView::AddSelectionButtons()
{
    // The buttons are 100 wide and placed 105 apart, which leaves gaps of 5.
    const auto add = [this](int x, const char* text, ui::Button::Action action) {
        auto& button = Add<ui::Button>({x, BottomRowY}, {100, BottomRowHeight}, text);
        button.SetAction(std::move(action));
        return &button;
    };
    removeSelected = add(107, "Delete", [this] { controller.RemoveSelected(); });
    unpublishSelected = add(212, "Unpublish", [this] { controller.UnpublishSelected(); });
    favouriteSelected = add(317, "Favourite", [this] { controller.FavouriteSelected(); });
    clearSelection = add(422, "Clear selection", [this] { controller.ClearSelection(); });
}

void SearchView::NotifySaveListChanged(const SearchModel& model)
{
    favouriteSelected->SetText(model.GetFilter() == SearchFilter::Favourites ? "Unfavourite" : "Favourite");
    EnableNavigation(model);
    ShowStatus(model);

    // The old tiles go first, since AddTile takes the place of a new tile from the number already
    // in the list.
    Destroy(saveButtons);
    const SaveLayout& layout = model.GetShowTags() ? FrontPage : FullPage;
    for (const SaveInfo& save : model.GetSaveList())
        if (saveButtons.size() < layout.places)
            AddTile(layout.grid, save);
}

void SearchView::EnableNavigation(const SearchModel& model)
{
    // While a search runs the model would refuse these changes, so the buttons are disabled until
    // it is done.
    const bool idle = !model.IsSearching();
    const bool loggedIn = Client::Instance().GetUser().IsLoggedIn();
    nextButton.enabled = previousButton.enabled = idle;
    favButton->enabled = idle && loggedIn;
    // The list of favourites offers neither sorting nor the switch to the user's own saves; the
    // favourites toggle has to be released first.
    sortButton->enabled = idle && model.GetFilter() != SearchFilter::Favourites;
    ownButton->enabled = sortButton->enabled && loggedIn;
}

void SearchView::ShowStatus(const SearchModel& model)
{
    const std::string& error = model.GetLastError();
    loadingSpinner->visible = model.IsSearching();
    // The list is also empty during a search, so this one label serves for loading, for an error
    // and for no results.
    errorLabel->visible = model.GetSaveList().empty();
    errorLabel->SetText(model.IsSearching() ? "Loading..." : "\bo" + (error.empty() ? "No saves found" : error));
}

void SearchView::AddTile(const TileGrid& grid, const SaveInfo& save)
{
    const User user = Client::Instance().GetUser();
    const int id = save.GetID();
    auto& tile = Add<ui::SaveButton>(grid.PositionOf(int(saveButtons.size())), grid.TileSize(), save);
    tile.selectable = user.IsLoggedIn();
    tile.showVotes = user.Manages(save.GetUserName());
    tile.AddContextMenu(ui::SaveButton::Menu::Online);
    // The actions capture copies of the id, version and author, so they do not depend on the
    // model's list, which the next search empties.
    tile.SetAction({
        .onOpen = [this, id, version = save.GetVersion()] { controller.OpenSave(id, version); },
        .onHistoryOrRename = [this, id] { Search("history:" + NumberToString(id)); },
        .onAuthorOrDelete = [this, author = save.GetUserName()] { Search("user:" + author); },
        .onSelectedChanged = [this, id](bool selected) { controller.Selected(id, selected); },
    });
    saveButtons.push_back(&tile);
}

void SearchView::NotifyTagListChanged(const SearchModel& model)
{
    Destroy(tagButtons);
    tagsLabel->visible = motdLabel->visible = model.GetShowTags();
    if (!model.GetShowTags())
        return;
    const std::vector<TagCount>& tags = model.GetTagList();
    // The first tag's count is the measure for the others. With no tags the loop does not run, so
    // front() is never called on an empty list.
    for (const TagCount& tag : tags)
        if (tagButtons.size() < SearchModel::PopularTagCount)
            AddTagButton(tag.tag, TagBrightness(tag.count, tags.front().count));
}

void SearchView::AddTagButton(const std::string& tag, int brightness)
{
    auto& button = Add<ui::Button>(TagCloud.PositionOf(int(tagButtons.size())), TagCloud.TileSize(), tag);
    ui::ComponentStyle& look = button.appearance;
    look.textInactive = ui::Colour::Grey(brightness);
    // The first two components drop to five sixths while the third stays: a brightness of 240
    // gives 200, 200, 240.
    look.textHover = {brightness * 5 / 6, brightness * 5 / 6, brightness};
    look.backgroundHover = look.borderInactive = look.borderHover = look.borderActive = ui::style::black;
    button.SetAction([this, tag] { Search(tag); });
    tagButtons.push_back(&button);
}

void SearchView::NotifyPageChanged(const SearchModel& model)
{
    ShowPage(model.GetPageNum(), model.GetPageCount());
}

void SearchView::NotifySortChanged(const SearchModel& model)
{
    const bool byDate = model.GetSort() == SearchSort::New;
    sortButton->SetToggleState(byDate);
    sortButton->SetText(byDate ? "By date" : "By votes");
    sortButton->SetIcon(byDate ? Icon::SortByDate : Icon::SortByVotes);
}

void SearchView::NotifyFilterChanged(const SearchModel& model)
{
    const bool own = model.GetFilter() == SearchFilter::Own;
    ownButton->SetToggleState(own);
    favButton->SetToggleState(model.GetFilter() == SearchFilter::Favourites);
    // Only the user's own list, or staff rights, allow deleting and unpublishing. CheckAccess
    // applies the same rule when the user changes.
    removeSelected->enabled = unpublishSelected->enabled = own || Client::Instance().GetUser().IsStaff();
}

void SearchView::NotifySelectedChanged(const SearchModel& model)
{
    const Selection<int>& selection = model.GetSelected();
    // Marks every tile afresh from the model, so clearing the selection needs no list of what was
    // marked before.
    for (ui::SaveButton* tile : saveButtons)
        tile->selected = selection.Contains(tile->GetSave()->GetID());
    for (ui::Button* button : {removeSelected, unpublishSelected, favouriteSelected, clearSelection})
        button->visible = !selection.IsEmpty();
}

void SearchView::NotifyUserChanged(Client*)
{
    // The selection of the previous user is dropped before the buttons are set for the new one. A
    // filtered list is searched again on a later tick.
    controller.UserChanged();
    CheckAccess();
}

void SearchView::CheckAccess()
{
    const User user = Client::Instance().GetUser();
    const bool loggedIn = user.IsLoggedIn();
    ownButton->enabled = favButton->enabled = favouriteSelected->enabled = loggedIn;
    removeSelected->enabled = unpublishSelected->enabled = loggedIn && (user.IsStaff() || ownButton->GetToggleState());
    if (!loggedIn || user.IsStaff())
        for (ui::SaveButton* tile : saveButtons)
            tile->selectable = loggedIn;
}

void SearchView::NotifyMessageOfTheDay(Client* client)
{
    const std::string message = client->GetMessageOfTheDay();
    try {
        motdLabel->SetText(message);
    } catch (const RichTextParseException&) {
        // A message with broken markup is still shown, as plain text.
        motdLabel->SetPlainText(message);
    }
}

void SearchView::Search(const std::string& query)
{
    // Shows the query in the field too, so that a search started from a tag or a tile can be
    // edited further.
    searchField->SetText(query);
    controller.DoSearch(query, true);
}

void SearchView::TextChanged()
{
    const std::string& query = searchField->GetText();
    // Typing "cat" starts nothing and "cats" does, after the pause. Emptying the field counts as a
    // query and leads back to the unfiltered text search.
    if (query.empty() || query.size() >= ShortestTypedQuery)
        controller.DoSearch(query, false);
}

void SearchView::OnTick(float)
{
    controller.Update();
}

void SearchView::OnTryOkay()
{
    // Confirming skips both the pause and the minimum length, so even a single letter can be
    // searched for.
    controller.DoSearch(searchField->GetText(), true);
}

void SearchView::OnNextPage()
{
    controller.NextPage();
}

void SearchView::OnPrevPage()
{
    controller.PrevPage();
}

void SearchView::OnCtrlChanged(bool held)
{
    // Only notes the key's state; OpenSave passes it to the preview when a save is opened.
    controller.InstantOpen(held);
}

void SearchView::OnEscape()
{
    controller.Exit();
}
