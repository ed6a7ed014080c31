#pragma once

#include "gui/files/LoadFilesTask.h"
#include "gui/tiles/SaveButton.h"
#include "gui/toolkit/WindowActivity.h"

namespace ui {
class ProgressBar;
class ScrollPanel;
} // namespace ui

/// The "Save Browser": the saves of a directory as tiles, to be searched, opened, renamed and deleted.
///
/// A worker reads the files. Their tiles are then made one per frame, and shown together when the last is there.
class FileBrowserActivity : public WindowActivity {
public:
    using FileSelectedCallback = std::function<void(const SaveFile&)>;

    FileBrowserActivity(std::string directory, FileSelectedCallback fileSelected);

private:
    void LoadDirectory(const std::string& search);
    void TakeListing();
    void MakeNextTile(float dt);
    void ShowTiles();

    void OpenSave(const SaveFile& file);
    void RenameSave(const SaveFile& file);
    void DeleteSave(const SaveFile& file);

    void OnTick(float dt) override;
    void OnDraw() override;
    void OnMouseDown(ui::Point at, ui::MouseButton button) override;
    void OnTryExit(ui::ExitMethod) override { Exit(); }

    std::string directory;
    FileSelectedCallback fileSelected;

    ui::ScrollPanel* itemList;
    ui::ProgressBar* progressBar;
    ui::Label* infoText;

    TaskPtr<LoadFilesTask> loadFiles;                    ///< null between listings
    std::vector<SaveFile> files;                         ///< waiting for a tile; taken from the end
    std::vector<ui::Owned<ui::SaveButton>> waitingTiles; ///< made, but not shown yet
    std::vector<ui::SaveButton*> shownTiles;
};
