/*
 * Stands between the preview's view and model: it turns the user's actions into requests and
 * reports failures in message windows. The view calls Update on each tick, and that is where a
 * finished login is dropped, a corrupt save is noticed and the screen closes once a save to open
 * has arrived. A change of user switches the comment box on or off through the model.
 */
#include "gui/preview/PreviewController.h"

#include "client/ApiUrl.h"
#include "client/Client.h"
#include "common/Text.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/login/LoginController.h"
#include "gui/toolkit/WindowManager.h"

namespace {

constexpr std::size_t ShortestComment = 4;

} // namespace

PreviewController::PreviewController(int saveID, int saveDate, bool instantOpen, ControllerCallback closed)
    : ScreenController(std::move(closed)), model(saveID, saveDate, instantOpen), view(*this, saveID)
{
    // Set before the view observes the model, so that AddObserver builds the row for comments
    // once, in the right form.
    model.SetCommentBoxEnabled(Client::Instance().GetUser().IsLoggedIn());
    model.AddObserver(view);
    Client::Instance().AddListener(this);
}

void PreviewController::Update()
{
    if (login && login->HasExited())
        login.reset();
    try {
        model.Update();
    } catch (const PreviewModelException& error) {
        Exit();
        ui::Open<ErrorMessage>("Error", error.what());
    }
    // After a failure this is false, since corrupt data does not become a save, so Exit is not
    // called twice in one tick.
    if (GetSaveToOpen())
        Exit();
}

bool PreviewController::SubmitComment(const std::string& comment)
{
    if (comment.size() < ShortestComment) {
        ui::Open<ErrorMessage>("Error", "Comment is too short");
        return false;
    }
    if (Client::Instance().AddComment(model.GetSaveID(), comment) != RequestOkay) {
        ui::Open<ErrorMessage>("Error Submitting comment", Client::GetLastError());
        return false;
    }
    // The result is not looked at: the comment has been accepted even if the model refuses to
    // fetch the page now.
    model.UpdateComments(1);
    return true;
}

void PreviewController::Report(const std::string& message)
{
    if (Client::Instance().ReportSave(model.GetSaveID(), message) != RequestOkay) {
        ui::Open<ErrorMessage>("Error", "Unable file report");
        return;
    }
    Exit();
    ui::Open<ErrorMessage>("Information", "Report submitted");
}

void PreviewController::FavouriteSave()
{
    const SaveInfo* save = model.GetSave();
    if (!save || !Client::Instance().GetUser().IsLoggedIn())
        return;
    try {
        model.SetFavourite(!save->favourite);
    } catch (const PreviewModelException& error) {
        ui::Open<ErrorMessage>("Error", error.what());
    }
}

void PreviewController::ShowLogin()
{
    login = ui::MakeOwned<LoginController>();
    login->Show();
}

void PreviewController::OpenInBrowser() const
{
    ui::WindowManager::Instance().GetHost().OpenUri(ApiUrl(Format("/Browse/View.html?ID=%d", model.GetSaveID())));
}

void PreviewController::NotifyUserChanged(Client* client)
{
    model.SetCommentBoxEnabled(client->GetUser().IsLoggedIn());
}
