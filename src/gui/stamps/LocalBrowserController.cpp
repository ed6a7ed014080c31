/*
 * Pages through the stamps and carries out rescans and deletions once the user has confirmed them.
 * Both end by loading the current page again, so that the list matches what is stored. Choosing a
 * stamp only sets it in the model; the next Update notices it and closes the screen.
 */
#include "gui/stamps/LocalBrowserController.h"

#include "client/Client.h"
#include "gui/browse/BulkTask.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "tasks/TaskWindow.h"

namespace {

/// Deletes the selected stamps. Its window lies over the browser, which thus cannot be closed meanwhile.
class RemoveSavesTask : public BulkTask<std::string> {
public:
    // The ids are taken when the task is created, so the work does not depend on later changes of
    // the selection.
    explicit RemoveSavesTask(LocalBrowserModel& model) : BulkTask(model.GetSelected().GetIds()), model(model) {}

private:
    bool Process(const std::string& stampID) override
    {
        SetStatus("Deleting stamp [" + stampID + "] ...");
        Client::Instance().DeleteStamp(stampID);
        // No stamp ends the work early; the remaining ids are still processed.
        return true;
    }

    void AfterFinish() override
    {
        // The deleted ids must leave the selection, or a later action would still count them.
        model.ClearSelected();
        model.UpdateSavesList(model.GetPageNum());
    }

    LocalBrowserModel& model;
};

} // namespace

LocalBrowserController::LocalBrowserController(ControllerCallback closed) : ScreenController(std::move(closed))
{
    model.AddObserver(view);
    model.UpdateSavesList(1);
}

void LocalBrowserController::NextPage()
{
    // At the last page the request is ignored and nothing is reloaded.
    if (model.GetPageNum() < model.GetPageCount())
        model.UpdateSavesList(model.GetPageNum() + 1);
}

void LocalBrowserController::PrevPage()
{
    if (model.GetPageNum() > 1)
        model.UpdateSavesList(model.GetPageNum() - 1);
}

void LocalBrowserController::RescanStamps()
{
    const char* warning = "Rescanning the stamps folder can find stamps added to the stamps folder or recover stamps "
                          "when the stamps.def file has been lost or damaged. However, be warned that this will mess "
                          "up the current sorting order";
    // The answer comes later and is handled through this controller, which must still exist by
    // then.
    ui::Open<ConfirmPrompt>("Rescan", warning, [this](bool confirmed) {
        if (confirmed) {
            Client::Instance().RescanStamps();
            model.UpdateSavesList(model.GetPageNum());
        }
    });
}

void LocalBrowserController::RemoveSelected()
{
    ui::Open<ConfirmPrompt>("Delete stamps", model.GetSelected().Question("delete", "stamp"), [this](bool confirmed) {
        // The task is created only after the confirmation, and reads the selection at that moment.
        if (confirmed)
            ui::Open<TaskWindow>("Removing stamps", MakeTask<RemoveSavesTask>(model));
    });
}

void LocalBrowserController::Update()
{
    if (model.chosenStamp)
        Exit();
}
