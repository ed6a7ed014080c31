#pragma once

#include "client/SaveInfo.h"
#include "gui/save/SaveActivity.h"
#include "tasks/Task.h"

namespace ui {
class Checkbox;
class Textbox;
} // namespace ui

/// "Save to server:" uploads a save as the logged-in user, either through a form or at once.
class ServerSaveActivity : public SaveActivity, private TaskListener {
public:
    /// Runs only when the upload has succeeded.
    using SaveUploadedCallback = std::function<void(SaveInfo)>;

    struct UploadNow {};

    /// Shows the form. The callback gets the save as it was filled in, with the id that the server gave it.
    ServerSaveActivity(SaveInfo save, SaveUploadedCallback saveUploaded);

    /// Uploads the save as it is, on a worker. The callback gets it back unchanged, id included.
    ServerSaveActivity(SaveInfo save, UploadNow, SaveUploadedCallback saveUploaded);

private:
    ServerSaveActivity(ui::Point size, SaveInfo save, SaveUploadedCallback saveUploaded);

    void AddFields();
    void AddInformationButton(int y, const std::string& title, ByteView text);
    bool IsOwnSave() const;

    void Save();
    /// Closes the form and blocks until the server has answered.
    void SaveUpload();

    void OnTick(float dt) override;
    void OnDraw() override;
    void OnTaskDone(Task& task) override;

    SaveInfo save;
    SaveUploadedCallback saveUploaded;

    // The form's.
    ui::Textbox* nameField = nullptr;
    ui::Textbox* descriptionField = nullptr;
    ui::Checkbox* publishedCheckbox = nullptr;
    ui::Checkbox* pausedCheckbox = nullptr;

    TaskPtr<> saveUploadTask; ///< null in the form
};
