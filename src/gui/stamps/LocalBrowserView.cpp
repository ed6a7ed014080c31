/*
 * Shows the model's current page of stamps as a grid of tiles and hands clicks, page turns and
 * keys to the controller. The model answers through the Notify methods: a changed list replaces
 * the tiles, while a changed selection just updates their marks and the Delete button.
 */
#include "gui/stamps/LocalBrowserView.h"

#include "gui/browse/TileGrid.h"
#include "gui/stamps/LocalBrowserController.h"
#include "gui/tiles/SaveButton.h"
#include "gui/toolkit/Button.h"

namespace {

constexpr int PageLabelWidth = 527;

constexpr int Columns = 5, Rows = 4;
constexpr TileGrid Grid{
    .origin{2, 52}, .pitch{ScreenWidth / Columns, (ScreenHeight - 68) / Rows}, .gap = 4, .columns = Columns};

} // namespace

LocalBrowserView::LocalBrowserView(LocalBrowserController& controller)
    : BrowserWindow(PageLabelWidth), controller(controller)
{
    Add<ui::Button>({507, BottomRowY}, {60, BottomRowHeight}, "Rescan").SetAction([&controller] {
        controller.RescanStamps();
    });

    constexpr int DeleteWidth = 100;
    deleteButton = &Add<ui::Button>({(size.x - DeleteWidth) / 2, BottomRowY}, {DeleteWidth, BottomRowHeight}, "Delete");
    deleteButton->SetAction([&controller] { controller.RemoveSelected(); });
}

void LocalBrowserView::NotifyPageChanged(const LocalBrowserModel& model)
{
    ShowPage(model.GetPageNum(), model.GetPageCount());
}

void LocalBrowserView::NotifySavesListChanged(const LocalBrowserModel& model)
{
    // The size of stampTiles gives each new tile its cell, so the old tiles have to be gone from
    // it first.
    Destroy(stampTiles);
    for (const SaveFile& listed : model.GetSavesList()) {
        auto& tile = Add<ui::SaveButton>(Grid.PositionOf(int(stampTiles.size())), Grid.TileSize(), listed);
        // The actions refer to the tile's own copy, which lives as long as they do; `listed`
        // belongs to a list that the model refills.
        const SaveFile& stamp = *tile.GetSaveFile();
        tile.selectable = true;
        tile.SetAction(
            {.onOpen = [this, &stamp] { controller.OpenSave(stamp); },
             .onSelectedChanged = [this, &stamp](bool on) { controller.Selected(stamp.GetFileName(), on); }});
        stampTiles.push_back(&tile);
    }
    // New tiles start unselected, so stamps picked on an earlier visit to this page get their
    // marks back here.
    NotifySelectedChanged(model);
}

void LocalBrowserView::NotifySelectedChanged(const LocalBrowserModel& model)
{
    for (ui::SaveButton* tile : stampTiles)
        tile->selected = model.GetSelected().Contains(tile->GetSaveFile()->GetFileName());
    deleteButton->visible = !model.GetSelected().IsEmpty();
}

void LocalBrowserView::OnTick(float)
{
    // OpenSave just records the stamp; the screen closes from here, outside the tile's click.
    controller.Update();
}

void LocalBrowserView::OnNextPage()
{
    controller.NextPage();
}

void LocalBrowserView::OnPrevPage()
{
    controller.PrevPage();
}

void LocalBrowserView::OnCtrlChanged(bool held)
{
    controller.SetMoveToFront(!held);
}

void LocalBrowserView::OnEscape()
{
    controller.Exit();
}
