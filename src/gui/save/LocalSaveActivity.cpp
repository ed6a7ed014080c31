/*
 * Asks for a file name and writes a save under it. Save checks the name, puts the path into the
 * SaveFile and asks before overwriting; SaveWrite then does the writing, and reports and closes
 * only on success. After a failure the window stays open with the name still in its field.
 */
#include "gui/save/LocalSaveActivity.h"

#include "client/LocalFiles.h"
#include "embedded/SavePicture.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Textbox.h"
#include "simulation/save/GameSave.h"

bool WriteLocalSave(const GameSave* save, const std::string& path)
{
    LocalFiles::MakeDirectory(LocalSaveFolder);
    // A null save gives no bytes. Testing for that before WriteFile keeps an old file from being
    // replaced by an empty one.
    const Bytes content = save ? save->Encode() : Bytes();
    if (!content.empty() && LocalFiles::WriteFile(content, path) == 0)
        return true;
    ui::Open<ErrorMessage>("Error", "Unable to write save file.");
    return false;
}

LocalSaveActivity::LocalSaveActivity(SaveFile file, FileSavedCallback fileSaved)
    : SaveActivity({ColumnWidth, 200}, embedded::SavePicture, {0, 0}), save(std::move(file)),
      fileSaved(std::move(fileSaved))
{
    AddTitle(0, "Save to computer:");

    filenameField = &Add<ui::Textbox>({FieldMargin, 25}, FieldSize, save.GetDisplayName(), "[filename]");
    filenameField->Align(ui::HorizontalAlign::Left);
    FocusComponent(filenameField);

    AddButtons([this] { Save(); });
    ShowPreview(save.GetGameSave(), PreviewStyle::Decorations, {0, 45});
}

void LocalSaveActivity::Save()
{
    const std::string& name = filenameField->GetText();
    if (name.empty()) {
        ui::Open<ErrorMessage>("Error", "You must specify a filename.");
        return;
    }
    save.SetDisplayName(name);
    save.SetFileName(LocalSaveFolder + ("/" + name) + LocalSaveExtension);

    if (!LocalFiles::FileExists(save.GetFileName())) {
        SaveWrite();
        return;
    }
    const std::string question = "Are you sure you wish to overwrite\n" + save.GetFileName();
    // The answer comes through the callback, which finds the name and path already stored in
    // `save`. A refusal writes nothing and leaves the window open for another name.
    ui::Open<ConfirmPrompt>("Overwrite file", question, [this](bool confirmed) {
        if (confirmed)
            SaveWrite();
    });
}

void LocalSaveActivity::SaveWrite()
{
    if (WriteLocalSave(save.GetGameSave(), save.GetFileName())) {
        ui::RunAction(fileSaved, save);
        Exit();
    }
}
