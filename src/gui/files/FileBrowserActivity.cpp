/*
 * Shows the saves of a directory as tiles that can be opened, renamed or deleted. LoadDirectory
 * starts a task, which OnTick polls until TakeListing can collect the files. After that, each tick
 * turns one file into a tile, and once no files are left ShowTiles moves the waiting tiles into
 * the scroll panel together. Spreading the tiles over ticks lets the progress bar move in between.
 * A successful rename and a confirmed deletion start the whole cycle again.
 */
#include "gui/files/FileBrowserActivity.h"

#include "gui/browse/TileGrid.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/ProgressBar.h"
#include "gui/toolkit/ScrollPanel.h"
#include "gui/toolkit/Textbox.h"

#include <filesystem>

namespace {

constexpr ui::Point WindowSize{450, 300};
constexpr ui::Point ListPosition{4, 45};
constexpr ui::Point ListSize = WindowSize - ui::Point(8, 53);

constexpr int Columns = 4, RowsInView = 3;
// The list is 442 by 247, so the pitch is 110 by 82 and a tile is 106 by 78.
constexpr TileGrid Grid{
    .origin{2, 2}, .pitch{ListSize.x / Columns, ListSize.y / RowsInView}, .gap = 4, .columns = Columns};

/// Fails rather than take the place of another file.
bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // fs::rename can replace an existing file, hence the check. A target that is the same file
    // passes, such as a change of case on a file system that ignores case.
    if (fs::exists(to, error) && !fs::equivalent(from, to, error))
        return false;
    fs::rename(from, to, error);
    return !error;
}

} // namespace

FileBrowserActivity::FileBrowserActivity(std::string directory, FileSelectedCallback fileSelected)
    : WindowActivity(ui::Centred, WindowSize), directory(std::move(directory)), fileSelected(std::move(fileSelected))
{
    AddLabel({4, 5}, {size.x - 8, 18}, "Save Browser", ui::style::warningTitle);

    auto& searchField = Add<ui::Textbox>({8, 25}, {size.x - 16, 16}, "", "[search]");
    searchField.Align(ui::HorizontalAlign::Left);
    searchField.SetAction([this, &searchField] {
        if (!loadFiles)
            LoadDirectory(searchField.GetText());
    });

    itemList = &Add<ui::ScrollPanel>(ListPosition, ListSize);

    constexpr ui::Point StatusSize{200, 17};
    // The bar and the label share this place, so the code that shows one hides the other.
    const ui::Point statusPosition{(size.x - StatusSize.x) / 2, ListPosition.y + (size.y - 66) / 2};
    progressBar = &Add<ui::ProgressBar>(statusPosition, StatusSize);
    infoText = &Add<ui::Label>(statusPosition, StatusSize, "No saves found");

    LoadDirectory("");
}

void FileBrowserActivity::LoadDirectory(const std::string& search)
{
    // All three stages are emptied, or OnTick would go on making and showing tiles of the previous
    // listing.
    itemList->Destroy(shownTiles);
    waitingTiles.clear();
    files.clear();

    infoText->visible = false;
    progressBar->visible = true;
    progressBar->SetProgress(ui::ProgressBar::Indeterminate);
    progressBar->SetStatus("Loading files");

    loadFiles = MakeTask<LoadFilesTask>(directory, search);
    loadFiles->Start();
}

void FileBrowserActivity::TakeListing()
{
    files = loadFiles->TakeFiles();
    loadFiles.reset();
    // With an empty listing the cycle ends here, as OnTick then finds neither files nor waiting
    // tiles.
    infoText->visible = files.empty();
    progressBar->visible = !files.empty();
}

void FileBrowserActivity::MakeNextTile(float dt)
{
    // The number of waiting tiles is the index of the new one. Files are taken from the back, so
    // the last of the listing gets the first place.
    auto tile = ui::MakeOwned<ui::SaveButton>(Grid.PositionOf(int(waitingTiles.size())), Grid.TileSize(),
                                              std::move(files.back()));
    files.pop_back();

    // Refers to the file held by the tile, not to the entry just removed from `files`. The actions
    // below capture this reference, so it must stay valid as long as they can run.
    const SaveFile& file = *tile->GetSaveFile();
    tile->AddContextMenu(ui::SaveButton::Menu::File);
    tile->SetAction({.onOpen = [this, &file] { OpenSave(file); },
                     .onHistoryOrRename = [this, &file] { RenameSave(file); },
                     .onAuthorOrDelete = [this, &file] { DeleteSave(file); }});
    tile->Tick(dt); // asks for its thumbnail
    waitingTiles.push_back(std::move(tile));

    progressBar->SetStatus("Rendering thumbnails");
    const float made = float(waitingTiles.size());
    // The sum stays the same through a listing: with 3 tiles made and 9 files left, this is 3 /
    // 12, or 25 percent.
    progressBar->SetProgress(int(made / (made + float(files.size())) * 100));
}

void FileBrowserActivity::ShowTiles()
{
    // The exchange leaves waitingTiles empty, so the next tick does not show them again.
    for (ui::Owned<ui::SaveButton>& tile : std::exchange(waitingTiles, {}))
        shownTiles.push_back(&itemList->Add(std::move(tile)));
    // Rounded up: 9 tiles take (9 + 3) / 4 = 3 rows.
    const int rows = (int(shownTiles.size()) + Columns - 1) / Columns;
    itemList->innerSize.y = rows * Grid.pitch.y;
    progressBar->visible = false;
}

void FileBrowserActivity::OpenSave(const SaveFile& file)
{
    // Runs before Exit, because `file` belongs to a tile of this window.
    ui::RunAction(fileSelected, file);
    Exit();
}

void FileBrowserActivity::RenameSave(const SaveFile& file)
{
    // `file` belongs to a tile that LoadDirectory destroys, so it must not be used after that
    // call.
    const std::string name = TextPrompt::Blocking("Rename", "Change save name", file.GetDisplayName(), "");
    if (name.empty())
        ErrorMessage::Blocking("Error", "No save name given");
    else if (!RenameWithoutReplacing(file.GetFileName(), directory + "/" + name + LocalSaveExtension))
        ErrorMessage::Blocking("Error", "Could not rename file");
    else
        LoadDirectory("");
}

void FileBrowserActivity::DeleteSave(const SaveFile& file)
{
    const std::string question = "Are you sure you want to delete " + file.GetDisplayName() + LocalSaveExtension + "?";
    if (ConfirmPrompt::Blocking("Delete Save", question, "Confirm")) {
        // A file that cannot be removed simply shows up again.
        std::remove(file.GetFileName().c_str());
        LoadDirectory("");
    }
}

void FileBrowserActivity::OnTick(float dt)
{
    if (loadFiles) {
        loadFiles->Poll();
        if (loadFiles->IsDone())
            TakeListing();
    }
    // While the task runs, both lists are empty and nothing happens here. Once the listing is
    // taken, the first tile is made in the same tick.
    if (!files.empty())
        MakeNextTile(dt);
    else if (!waitingTiles.empty())
        ShowTiles();
}

void FileBrowserActivity::OnDraw()
{
    // ClearRect spares its top row and left column, so starting 2 pixels outside the window
    // blackens from 1 pixel outside.
    ui::Screen().ClearRect(position.x - 2, position.y - 2, size.x + 4, size.y + 4);
    ui::DrawRect(position, size, ui::style::white);
}

void FileBrowserActivity::OnMouseDown(ui::Point at, ui::MouseButton)
{
    // The top and left edges count as outside.
    constexpr ui::Point Edge{1, 1};
    if (!(at - position - Edge).IsWithin(size - Edge))
        Exit();
}
