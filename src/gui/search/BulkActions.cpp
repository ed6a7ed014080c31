/*
 * Works through a list of save ids as one task, sending one client request per id. What differs
 * between the actions is held in a table of texts and calls, and a single task class carries out
 * whichever row it is given. StartBulkAction picks the row and hands it to the task with the ids.
 */
#include "gui/search/BulkActions.h"

#include "client/Client.h"
#include "common/Text.h"
#include "gui/browse/BulkTask.h"
#include "tasks/TaskWindow.h"

namespace {

/// The status and the failure are formats for the id of a save.
struct Recipe {
    const char* title;
    const char* status;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the id is all
    // they get.
    RequestStatus (*call)(int saveID);
    const char* failure;
    /// Otherwise a failure shows in the status line only, and the work goes on.
    bool stopsAtFailure = true;
};

/// In the order of BulkAction.
constexpr Recipe Recipes[] = {
    {.title = "Removing saves",
     .status = "Deleting save [%d] ...",
     .call = [](int id) { return Client::Instance().DeleteSave(id); },
     .failure = "\boFailed to delete [%d] ...",
     .stopsAtFailure = false},
    {.title = "Unpublishing saves",
     .status = "Hiding save [%d]",
     .call = [](int id) { return Client::Instance().UnpublishSave(id); },
     .failure = "\boFailed to hide [%d], is this save yours?"},
    {.title = "Favouring saves",
     .status = "Favouring save [%d]",
     .call = [](int id) { return Client::Instance().FavouriteSave(id, true); },
     .failure = "\boFailed to favourite [%d], are you logged in?"},
    {.title = "Unfavouring saves",
     .status = "Unfavouring save [%d]",
     .call = [](int id) { return Client::Instance().FavouriteSave(id, false); },
     .failure = "\boFailed to unfavourite [%d], are you logged in?"},
};

class SavesTask : public BulkTask<int> {
public:
    SavesTask(const Recipe& recipe, std::vector<int> saveIDs) : BulkTask(std::move(saveIDs)), recipe(recipe) {}

private:
    // If deleting save 12 fails, its message goes to the status line and the result is true, so
    // the next id follows. If favouriting it fails, the message becomes the task's error and the
    // result is false, which ends the work.
    bool Process(const int& id) override
    {
        SetStatus(Format(recipe.status, id));
        if (recipe.call(id) == RequestOkay)
            return true;
        const std::string failure = Format(recipe.failure, id);
        if (recipe.stopsAtFailure)
            SetError(failure);
        else
            SetStatus(failure);
        return !recipe.stopsAtFailure;
    }

    // Refers into the static table, so it stays valid however long the task runs.
    const Recipe& recipe;
};

} // namespace

void StartBulkAction(BulkAction action, std::vector<int> saveIDs)
{
    // The enum's value is the index: Unpublish is 1 and takes the second row. A new action needs
    // its row at the same position.
    const Recipe& recipe = Recipes[int(action)];
    ui::Open<TaskWindow>(recipe.title, MakeTask<SavesTask>(recipe, std::move(saveIDs)));
}
