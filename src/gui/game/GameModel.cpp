/*
 * Keeps the state of the game screen and announces its changes. Many switches are stored in the
 * simulation or the renderer, and the methods here read and write them there. A setter changes the
 * value first and then tells the observers, directly or through an info tip. Quick options have
 * listeners of their own, which UpdateQuickOptions calls. Code that writes to the simulation or
 * the renderer directly bypasses all this.
 */
#include "gui/game/GameModel.h"

#include "client/Client.h"
#include "gui/game/brushes/BrushList.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/save/GameSave.h"

#include <ctime>

namespace {

using Observer = GameModelObserver;

constexpr std::size_t MaxLogLines = 100;

} // namespace

// The renderer is given the simulation's pointer, so `sim` must be declared before `ren` in the
// class: members are initialised in the order of declaration, not of this list.
GameModel::GameModel(Graphics& graphics)
    : sim(std::make_unique<Simulation>(std::time(nullptr))), ren(std::make_unique<Renderer>(&graphics, sim.get())),
      activeMenu(SC_POWDERS), brushList(BuildBrushList())
{
    // No observer is registered during these steps. AddObserver later brings each one up to date.
    LoadPreferences();
    if (const User known = Client::Instance().GetUser(); known.IsLoggedIn())
        user = known;
    LoadLastStamp();
    BuildMenus();
}

GameModel::~GameModel()
{
    // Runs while all members still exist, the simulation and the renderer included.
    StorePreferences();
}

void GameModel::AddObserver(GameModelObserver& observer)
{
    // Sent in this order. What is not listed, such as the log, the info tip and the notifications,
    // reaches a new observer only at its next change.
    static constexpr Change FirstChanges[] = {
        &Observer::NotifyRendererChanged,
        &Observer::NotifyPausedChanged,
        &Observer::NotifySaveChanged,
        &Observer::NotifyBrushChanged,
        &Observer::NotifyMenuListChanged,
        &Observer::NotifyToolListChanged,
        &Observer::NotifyUserChanged,
        &Observer::NotifyZoomChanged,
        &Observer::NotifyColourSelectorVisibilityChanged,
        &Observer::NotifyColourSelectorColourChanged,
        &Observer::NotifyColourPresetsChanged,
        &Observer::NotifyColourActivePresetChanged,
        &Observer::NotifyQuickOptionsChanged,
        &Observer::NotifyLastToolChanged,
    };
    // Registered before the first calls, so a change that the observer causes while answering them
    // is reported to it as well.
    observers.push_back(&observer);
    for (const Change change : FirstChanges)
        (observer.*change)(*this);
    // Comes last, so that listeners which the observer has attached to the options meanwhile get
    // their first call.
    UpdateQuickOptions();
}

// Calls the given observer method on each observer, in the order in which they were added. No
// observer may be added from within such a call, since growing the vector would invalidate this
// loop.
void GameModel::Notify(Change change)
{
    for (Observer* observer : observers)
        (observer->*change)(*this);
}

bool GameModel::GetPaused() const
{
    return sim->paused;
}

void GameModel::SetPaused(bool paused)
{
    sim->paused = paused;
    Notify(&Observer::NotifyPausedChanged);
}

void GameModel::FrameStep(int frames)
{
    // Adds to the frames still due: steps of 2 and 3 before the next tick make 5.
    sim->framesToStep += frames;
}

void GameModel::SetEdgeMode(int mode)
{
    // Kept apart from the simulation's own mode, which loading a save can change. This call makes
    // the two agree again.
    edgeMode = mode;
    sim->SetEdgeMode(mode);
}

bool GameModel::GetAHeatEnable() const
{
    return sim->ambientHeatEnabled;
}

void GameModel::SetAHeatEnable(bool enable)
{
    sim->ambientHeatEnabled = enable;
    UpdateQuickOptions();
    SetInfoTip(enable ? "Ambient Heat: On" : "Ambient Heat: Off");
}

bool GameModel::GetNewtonianGravity() const
{
    return sim->gravity.Enabled();
}

void GameModel::SetNewtonianGravity(bool enable)
{
    if (enable)
        sim->gravity.Start();
    else
        sim->gravity.Stop();
    SetInfoTip(enable ? "Newtonian Gravity: On" : "Newtonian Gravity: Off");
}

bool GameModel::GetGravityGridShown() const
{
    return ren->gravityFieldEnabled;
}

void GameModel::SetGravityGridShown(bool shown)
{
    ren->gravityFieldEnabled = shown;
    SetInfoTip(shown ? "Gravity Grid: On" : "Gravity Grid: Off");
}

bool GameModel::GetDecorationsEnabled() const
{
    return ren->decorationsEnabled;
}

void GameModel::SetDecorationsEnabled(bool enable)
{
    // An unchanged value shows no info tip, whereas the three setters above show theirs on every
    // call.
    if (enable == ren->decorationsEnabled)
        return;
    ren->decorationsEnabled = enable;
    UpdateQuickOptions();
    SetInfoTip(enable ? "Decorations Layer: On" : "Decorations Layer: Off");
}

bool GameModel::GetZoomEnabled() const
{
    return ren->zoomEnabled;
}

void GameModel::SetZoomEnabled(bool enabled)
{
    ren->zoomEnabled = enabled;
    Notify(&Observer::NotifyZoomChanged);
}

ui::Point GameModel::GetZoomScopePosition() const
{
    return {ren->zoomScopeX, ren->zoomScopeY};
}

void GameModel::SetZoomScopePosition(ui::Point position)
{
    // Both coordinates are written before the notification, so observers never see half a move.
    ren->zoomScopeX = position.x;
    ren->zoomScopeY = position.y;
    Notify(&Observer::NotifyZoomChanged);
}

ui::Point GameModel::GetZoomWindowPosition() const
{
    return {ren->zoomWindowX, ren->zoomWindowY};
}

void GameModel::SetZoomWindowPosition(ui::Point position)
{
    ren->zoomWindowX = position.x;
    ren->zoomWindowY = position.y;
    Notify(&Observer::NotifyZoomChanged);
}

int GameModel::GetZoomScopeSize() const
{
    return ren->zoomScopeSize;
}

void GameModel::SetZoomScopeSize(int size)
{
    ren->zoomScopeSize = size;
    Notify(&Observer::NotifyZoomChanged);
}

int GameModel::GetZoomFactor() const
{
    return ren->zoomFactor;
}

void GameModel::SetZoomFactor(int factor)
{
    ren->zoomFactor = factor;
    Notify(&Observer::NotifyZoomChanged);
}

void GameModel::BuildQuickOptionMenu(std::function<void()> showConsole)
{
    // Replaces the options along with their listeners, so references to the former ones end here.
    // Observers hear of the new list first and can attach to it before the update calls the
    // listeners.
    quickOptions = BuildQuickOptions(*this, std::move(showConsole));
    Notify(&Observer::NotifyQuickOptionsChanged);
    UpdateQuickOptions();
}

void GameModel::UpdateQuickOptions() const
{
    for (const QuickOption& option : quickOptions)
        option.NotifyListeners();
}

void GameModel::SetUser(User newUser)
{
    user = std::move(newUser);
    Notify(&Observer::NotifyUserChanged);
}

void GameModel::AddNotification(Notification notification)
{
    // Each notification has its own allocation, so its address stays the same as the list grows.
    // RemoveNotification finds it by that address.
    notifications.push_back(std::make_unique<Notification>(std::move(notification)));
    Notify(&Observer::NotifyNotificationsChanged);
}

void GameModel::RemoveNotification(const Notification* notification)
{
    // Compares addresses, so an unknown pointer removes nothing, though observers are told all the
    // same. A listed notification is deleted here, and the caller's pointer must not be used
    // afterwards.
    std::erase_if(notifications, [&](const auto& listed) { return listed.get() == notification; });
    Notify(&Observer::NotifyNotificationsChanged);
}

void GameModel::Log(const std::string& message)
{
    log.push_front(message);
    // One line comes in and at most one goes out, so the limit holds after every call: the 101st
    // line pushes out the oldest.
    if (log.size() > MaxLogLines)
        log.pop_back();
    // Has a loop of its own because this callback also takes the message, which Notify cannot pass
    // on.
    for (Observer* observer : observers)
        observer->NotifyLogChanged(*this, message);
}

void GameModel::SetInfoTip(std::string text)
{
    infoTip = std::move(text);
    // Sent even if the text is the same as before, so observers hear of a repeated tip too.
    Notify(&Observer::NotifyInfoTipChanged);
}
