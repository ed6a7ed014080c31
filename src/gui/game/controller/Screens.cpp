// The screens that open from the game screen, and what becomes of their results.

#include "client/Client.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/files/FileBrowserActivity.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/GameView.h"
#include "gui/game/windows/ColourPickerActivity.h"
#include "gui/game/windows/ElementSearchActivity.h"
#include "gui/login/LoginController.h"
#include "gui/options/OptionsController.h"
#include "gui/preview/PreviewController.h"
#include "gui/profile/ProfileActivity.h"
#include "gui/renderoptions/RenderController.h"
#include "gui/search/SearchController.h"
#include "gui/stamps/LocalBrowserController.h"
#include "gui/tags/TagsController.h"
#include "gui/update/UpdateActivity.h"

template <class Screen, class... Args>
void GameController::OpenScreen(Args&&... args)
{
    // The controller is owned by screens from here on, so it outlives this call.
    screens.emplace_back(ui::MakeOwned<Screen>(std::forward<Args>(args)...))->Show();
}

template <class Screen, class... Args>
void GameController::OpenScreenForResult(std::function<void(const Screen&)> closed, Args&&... args)
{
    // The slot comes first because the callback captures a reference to it before the screen
    // exists. This needs screens to be a container whose growth at the end leaves references
    // valid, as with std::list and std::deque but not std::vector. The callback may run only after
    // the assignment below is done.
    ui::Owned<ScreenController>& slot = screens.emplace_back();
    slot = ui::MakeOwned<Screen>(std::forward<Args>(args)..., [&slot, closed] { closed(static_cast<Screen&>(*slot)); });
    slot->Show();
}

// Online

void GameController::OpenSearch()
{
    // Made once and then kept, so a reopened search is the same one as before.
    if (!searchController)
        searchController = ui::MakeOwned<SearchController>([this] {
            auto& search = static_cast<SearchController&>(*searchController);
            if (const SaveInfo* save = search.GetLoadedSave())
                LoadSave(*save);
            // Released only after LoadSave has read it through the pointer; left in place, it
            // could be found again at the next close.
            search.ReleaseLoadedSave();
        });
    searchController->Show();
}

void GameController::OpenSavePreview(int saveID, int saveDate, bool instantOpen)
{
    // A preview that gives no save to open leaves the field as it is.
    const auto closed = [this](const PreviewController& preview) {
        if (const SaveInfo* save = preview.GetSaveToOpen())
            LoadSave(*save);
    };
    OpenScreenForResult<PreviewController>(closed, saveID, saveDate, instantOpen);
}

void GameController::OpenCurrentSavePreview()
{
    if (const SaveInfo* save = model->GetSave())
        OpenSavePreview(save->GetID(), 0, false);
}

void GameController::OpenLogin()
{
    OpenScreen<LoginController>();
}

void GameController::OpenProfile()
{
    if (const User user = Client::Instance().GetUser(); user.IsLoggedIn())
        ui::Open<ProfileActivity>(user.username);
    else
        OpenLogin();
}

void GameController::OpenTags()
{
    // A save without an ID is treated like none at all.
    if (SaveInfo* save = model->GetSave(); save && save->GetID())
        OpenScreen<TagsController>([this] { view->NotifySaveChanged(*model); }, *save);
    else
        ui::Open<ErrorMessage>("Error", "No save open");
}

void GameController::RunUpdater()
{
    view->Hide();
    ui::Open<UpdateActivity>(updateKey);
}

// Local

void GameController::OpenLocalBrowse()
{
    ui::Open<FileBrowserActivity>(std::string(LocalSaveFolder) + "/",
                                  [this](const SaveFile& file) { LoadSaveFile(file); });
}

void GameController::OpenStamps()
{
    OpenScreenForResult<LocalBrowserController>([this](const LocalBrowserController& browser) {
        const SaveFile* stamp = browser.GetSave();
        if (!stamp)
            return;
        // LoadStamp takes the stamp from the model, so it has to be set there first.
        model->SetStamp(stamp->GetGameSave());
        if (browser.GetMoveToFront())
            Client::Instance().MoveStampToFront(stamp->GetFileName());
        LoadStamp();
    });
}

void GameController::OpenOptions()
{
    const EdgeModeAccess edgeMode{[this] { return model->GetEdgeMode(); },
                                  [this](int mode) { model->SetEdgeMode(mode); }};
    // The screen is handed the simulation directly and can change it without the model's setters,
    // so the callback brings the quick options up to date.
    OpenScreen<OptionsController>(model->GetSimulation(), edgeMode, [this] { model->UpdateQuickOptions(); });
}

void GameController::OpenRenderOptions()
{
    OpenScreen<RenderController>(model->GetRenderer());
}

void GameController::OpenColourPicker()
{
    // The picker starts from the present colour, and its answer goes through SetColour, so the
    // active preset changes too.
    ui::Open<ColourPickerActivity>(model->GetDecorationColour(), [this](ui::Colour colour) { SetColour(colour); });
}

void GameController::OpenElementSearch()
{
    ui::Open<ElementSearchActivity>(*model, [this](int slot, Tool* tool) { SetActiveTool(slot, tool); });
}

void GameController::ShowConsole()
{
    // A script's finaliser may ask while its host is being deleted.
    if (!consoleController && scripts.makeConsole && scriptHost)
        consoleController = scripts.makeConsole(*scriptHost);
    // Without a factory there is still no controller at this point, and the call does nothing.
    if (consoleController)
        consoleController->Show();
}

void GameController::HideConsole()
{
    // Only the view is hidden; the controller is kept for the next ShowConsole.
    if (consoleController)
        consoleController->GetView().Hide();
}
