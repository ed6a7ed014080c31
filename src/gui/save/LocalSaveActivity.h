#pragma once

#include "client/SaveFile.h"
#include "gui/save/SaveActivity.h"

namespace ui {
class Textbox;
}

/// Writes a save as a file, after making the folder of local saves. On failure it shows an error box and returns
/// false, and an old file of that name stays as it was.
bool WriteLocalSave(const GameSave* save, const std::string& path);

/// "Save to computer:" asks for a name, and writes the save into the folder of local saves.
class LocalSaveActivity : public SaveActivity {
public:
    /// Gets the file, with its path and display name, once it has been written.
    using FileSavedCallback = std::function<void(const SaveFile&)>;

    /// The file's display name is the name that is offered.
    LocalSaveActivity(SaveFile save, FileSavedCallback fileSaved);

private:
    void Save();
    void SaveWrite();

    SaveFile save;
    FileSavedCallback fileSaved;
    ui::Textbox* filenameField;
};
