/*
 * Uploads a save to the server in one of two ways. The form lets the user edit the details, and
 * Save checks them before SaveUpload sends them and waits for the result. The constructor with
 * UploadNow skips the form and starts a task at once, which OnTick polls until OnTaskDone handles
 * the outcome. On success both ways hand the save to `saveUploaded` if there is one, and on
 * failure both show the error.
 */
#include "gui/save/ServerSaveActivity.h"

#include "client/Client.h"
#include "embedded/PublishingText.h"
#include "embedded/RulesText.h"
#include "embedded/UploadPicture.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Checkbox.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Textbox.h"
#include "simulation/save/GameSave.h"

namespace {

constexpr std::size_t MaxDescriptionLength = 254;

// Holds a SaveInfo of its own, so that the work does not reach into the window's members. The
// outcome travels back as the return value and the error text.
class SaveUploadTask : public Task {
public:
    explicit SaveUploadTask(SaveInfo save) : save(std::move(save)) {}

private:
    bool DoWork() override
    {
        SetProgress(Indeterminate);
        if (Client::Instance().UploadSave(save) == RequestOkay)
            return true;
        SetError(Client::GetLastError());
        return false;
    }

    SaveInfo save;
};

/// A text of assets/texts/ as it is shown: what stands [in brackets] there is highlighted.
std::string Highlighted(ByteView source)
{
    // "Be [kind] now" becomes "Be ", the teal code, "kind", the white code and " now". The
    // brackets themselves are dropped, so a text cannot show one.
    std::string text;
    for (const char character : AsText(source)) {
        if (character == '[')
            text += textcode::Teal;
        else if (character == ']')
            text += textcode::White;
        else
            text += character;
    }
    return text;
}

} // namespace

// The other two constructors delegate to this one, so `save` and the callback are in place before
// their bodies run.
ServerSaveActivity::ServerSaveActivity(ui::Point size, SaveInfo save, SaveUploadedCallback saveUploaded)
    : SaveActivity(size, embedded::UploadPicture, {-10, 0}), save(std::move(save)),
      saveUploaded(std::move(saveUploaded))
{}

ServerSaveActivity::ServerSaveActivity(SaveInfo info, SaveUploadedCallback saveUploaded)
    : ServerSaveActivity({2 * ColumnWidth, 200}, std::move(info), std::move(saveUploaded))
{
    AddTitle(0, "Save to server:");
    AddTitle(ColumnWidth, "Preview:");
    AddFields();
    AddButtons([this] { Save(); });
    AddInformationButton(size.y - 42, "Publishing Info", embedded::PublishingText);
    AddInformationButton(size.y - 22, "Save Uploading Rules", embedded::RulesText);
    ShowPreview(save.GetGameSave(), PreviewStyle::Fire, {ColumnWidth, 25});
}

// The unnamed UploadNow parameter just selects this overload. No fields are made here, so Save and
// SaveUpload, which read them, must not be called on such a window.
ServerSaveActivity::ServerSaveActivity(SaveInfo info, UploadNow, SaveUploadedCallback saveUploaded)
    : ServerSaveActivity({200, 50}, std::move(info), std::move(saveUploaded))
{
    Add<ui::Label>({0, 0}, size, "Saving to server...").textColour = ui::style::informationTitle;

    saveUploadTask = MakeTask<SaveUploadTask>(save);
    // The listener is set before the start, so that the task cannot finish with nobody to tell.
    saveUploadTask->SetTaskListener(this);
    saveUploadTask->Start();
}

void ServerSaveActivity::AddFields()
{
    nameField = &Add<ui::Textbox>({FieldMargin, 25}, FieldSize, save.GetName(), "[save name]");
    nameField->Align(ui::HorizontalAlign::Left);

    // With a window 200 high the box is 115 high and ends at 180, 4 pixels above the row of
    // buttons.
    descriptionField =
        &Add<ui::Textbox>({FieldMargin, 65}, {FieldSize.x, size.y - 85}, save.GetDescription(), "[save description]");
    descriptionField->Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    descriptionField->SetMultiline(true);
    descriptionField->SetLimit(MaxDescriptionLength);

    publishedCheckbox = &Add<ui::Checkbox>({FieldMargin, 45}, {ColumnWidth - 80, 16}, "Publish");
    // Another user's save starts unticked even if it is published, so publishing it takes a
    // deliberate click.
    publishedCheckbox->checked = IsOwnSave() && save.GetPublished();

    pausedCheckbox = &Add<ui::Checkbox>({160, 45}, {55, 16}, "Paused");
    // A save without content counts as not paused; the first test keeps the null pointer from
    // being followed.
    pausedCheckbox->checked = save.GetGameSave() && save.GetGameSave()->paused;
}

void ServerSaveActivity::AddInformationButton(int y, const std::string& title, ByteView text)
{
    constexpr int Width = 150;
    auto& button = Add<ui::Button>({ColumnWidth + (ColumnWidth - Width) / 2, y}, {Width, 16}, title);
    button.appearance.textInactive = ui::style::informationTitle;
    // Captures a view and not the bytes, so the text has to outlive the button, as embedded data
    // does.
    button.SetAction([title, text] { ui::Open<InformationMessage>(title, Highlighted(text), true); });
}

// The answer holds only until SaveUpload puts the current user's name on the save, so Save has to
// ask before that.
bool ServerSaveActivity::IsOwnSave() const
{
    return save.GetUserName() == Client::Instance().GetUser().username;
}

void ServerSaveActivity::Save()
{
    if (nameField->GetText().empty()) {
        ui::Open<ErrorMessage>("Error", "You must specify a save name.");
    } else if (publishedCheckbox->checked && !IsOwnSave()) {
        const std::string warning = "This save was created by " + save.GetUserName() +
                                    ", you're about to publish this under your own name; If you haven't been given "
                                    "permission by the author to do so, please uncheck the publish box, otherwise "
                                    "continue";
        ui::Open<ConfirmPrompt>("Publish", warning, [this](bool confirmed) {
            if (confirmed)
                SaveUpload();
        });
    } else {
        SaveUpload();
    }
}

void ServerSaveActivity::SaveUpload()
{
    // The fields are still read after this, so Exit must leave the window object alive until the
    // method returns.
    Exit();

    Client& client = Client::Instance();
    save.SetName(nameField->GetText());
    save.SetDescription(descriptionField->GetText());
    save.SetPublished(publishedCheckbox->checked);
    save.SetUserName(client.GetUser().username);
    // Clears the old id before the upload. The message below shows the id that the save has after
    // UploadSave.
    save.SetID(0);
    // Changes the content itself through the pointer, so it must come before the upload for the
    // choice to be sent.
    if (GameSave* content = save.GetGameSave())
        content->paused = pausedCheckbox->checked;

    if (client.UploadSave(save) != RequestOkay) {
        // The id message depends on the callback too: without one, a successful upload ends
        // silently.
        ui::Open<ErrorMessage>("Error", "Upload failed with error:\n" + Client::GetLastError());
    } else if (saveUploaded) {
        ui::Open<SaveIDMessage>(save.GetID());
        saveUploaded(save);
    }
}

void ServerSaveActivity::OnTick(float)
{
    // The form makes no task, so the pointer is null there.
    if (saveUploadTask)
        saveUploadTask->Poll();
}

void ServerSaveActivity::OnTaskDone(Task& task)
{
    if (task.GetSuccess()) {
        ui::RunAction(saveUploaded, save);
        Exit();
    } else {
        Exit();
        ui::Open<ErrorMessage>("Error", task.GetError());
    }
}

void ServerSaveActivity::OnDraw()
{
    SaveActivity::OnDraw();
    // Tells the form, 440 wide, from the small upload window, 200 wide, which has no second column
    // to divide off. The line stands on the last pixel of the first column, x = 219.
    if (size.x > ColumnWidth) {
        const ui::Point top = position + ui::Point(ColumnWidth - 1, 0);
        ui::DrawLine(top, top + ui::Point(0, size.y - 1), ui::style::white);
    }
}
