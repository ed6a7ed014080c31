/*
 * Binds the download task to a window: the task gets the address from the server's update info,
 * and its error becomes a prompt whose answer ends the program.
 */
#include "gui/update/UpdateActivity.h"

#include "client/ApiUrl.h"
#include "client/Client.h"
#include "common/Settings.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/toolkit/WindowManager.h"
#include "gui/update/UpdateDownloadTask.h"

UpdateActivity::UpdateActivity(std::string publicKey, std::optional<std::string> executable)
    : TaskWindow("Downloading update...", MakeTask<UpdateDownloadTask>(ApiUrl(Client::Instance().GetUpdateInfo().file),
                                                                       std::move(publicKey), std::move(executable)))
{}

void UpdateActivity::OnTaskError(Task& task)
{
    const std::string message = "Please visit the website to download a newer version.\nError: " + task.GetError();
    // Confirming only adds the opening of the download page; with either answer the window
    // destroys itself and the main loop is told to stop.
    ui::Open<ConfirmPrompt>("Autoupdate failed", message, [this](bool confirmed) {
        auto& manager = ui::WindowManager::Instance();
        if (confirmed)
            manager.GetHost().OpenUri(std::string("http://") + settings::WebHost + "/Download.html");
        SelfDestruct();
        manager.Quit();
    });
}
