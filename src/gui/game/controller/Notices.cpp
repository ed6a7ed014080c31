// What the program tells the user of its own accord: the offer to install it, updates, and the server's news.

#include "client/Client.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/toolkit/WindowManager.h"

namespace {

void InstallIfConfirmed(bool confirmed)
{
    if (!confirmed)
        return;
    if (Client::InstallDesktopIntegration())
        ui::Open<InformationMessage>("Install Success", "The installation completed!");
    else
        ui::Open<ErrorMessage>("Could not install", "The installation did not complete due to an error");
}

const char* AnnouncementOf(const UpdateInfo& update)
{
    // Types other than snapshot and beta, including any added later, are announced as a plain
    // version.
    switch (update.type) {
    case UpdateType::Snapshot: return "A new snapshot is available - click here to update";
    case UpdateType::Beta: return "A new beta is available - click here to update";
    default: return "A new version is available - click here to update";
    }
}

std::string VersionOf(const UpdateInfo& update)
{
    // A snapshot is shown by its time alone; the version and build numbers go only with the other
    // types.
    if (update.type == UpdateType::Snapshot)
        return Format("Snapshot %d", update.time);
    return Format("%d %d %s, Build %d", update.major, update.minor, update.type == UpdateType::Beta ? "Beta" : "Stable",
                  update.build);
}

} // namespace

void GameController::Install()
{
    // The callback is a free function that needs nothing from the controller, unlike the one for
    // the updater.
    ui::Open<ConfirmPrompt>("Install Quorva",
                            "Do you wish to install Quorva on this computer?\n"
                            "This allows you to open save files and saves directly from the website.",
                            InstallIfConfirmed);
}

void GameController::NotifyUpdateAvailable(Client* client)
{
    // The wording is fixed now, but the button runs its action whenever it is clicked, so the
    // controller must outlive the notification.
    model->AddNotification(Notification(AnnouncementOf(client->GetUpdateInfo()), [this] { PromptForUpdate(); }));
}

void GameController::PromptForUpdate()
{
    // The update's details are asked of the client anew here, not kept from the time of the
    // announcement.
    const std::string question =
        Format("Are you sure you want to run the updater, please save any changes before updating.\n\n"
               "Current version:\n %d.%d Stable, Build %d\nNew version:\n %s",
               settings::MajorVersion, settings::MinorVersion, settings::BuildNumber,
               VersionOf(Client::Instance().GetUpdateInfo()).c_str());
    ui::Open<ConfirmPrompt>("Run Updater", question, [this](bool confirmed) {
        if (confirmed)
            RunUpdater();
    });
}

void GameController::NotifyNewNotification(Client*, const ServerNotification& notification)
{
    // The link is copied into the action, as the server's notification is only a reference here
    // and may be gone by the time of the click.
    model->AddNotification(Notification(
        notification.text, [link = notification.link] { ui::WindowManager::Instance().GetHost().OpenUri(link); }));
}

void GameController::RemoveNotification(Notification* notification)
{
    model->RemoveNotification(notification);
}

void GameController::NotifyUserChanged(Client* client)
{
    // Uploading and voting ask the model for the user, not the client, so a login reaches them
    // through this.
    model->SetUser(client->GetUser());
}
