// The switches of the game screen, the renderer and the window.

#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/toolkit/WindowManager.h"
#include "render/Renderer.h"
#include "script/lua/Checks.h"
#include "script/lua/legacy/Legacy.h"
#include "simulation/Simulation.h"

namespace lua::legacy {
namespace {

/// Answers with the current value when the argument is absent or -1; otherwise hands the argument to `set`.
template <class Setter>
int ReadOrSet(const Call& call, double current, Setter set)
{
    constexpr int Read = -1;
    const int value = call.Opt(1, Read);
    if (value == Read)
        return call.Return(current);
    set(value);
    return 0;
}

/// The same for a switch that one of the quick options shows.
template <class Setter>
int ReadOrSetQuickOption(const Call& call, double current, Setter set)
{
    return ReadOrSet(call, current, [&](bool on) {
        set(on);
        call.host.Model().UpdateQuickOptions();
    });
}

int SetPause(Call& call)
{
    GameModel& model = call.host.Model();
    return ReadOrSet(call, model.GetPaused(), [&](bool paused) { model.SetPaused(paused); });
}

int TogglePause(Call& call)
{
    GameModel& model = call.host.Model();
    model.SetPaused(!model.GetPaused());
    return call.Return(int(model.GetPaused()));
}

int ToggleWaterEqualisation(Call& call)
{
    int& equalisation = call.Sim().waterEqualisation;
    equalisation = !equalisation;
    return call.Return(equalisation);
}

/// Any window over the game screen reads as the console.
int SetConsole(Call& call)
{
    GameController& controller = call.host.Controller();
    const ui::Window* game = call.host.TargetWindow();
    return ReadOrSet(call, !(game && game->IsOnTop()),
                     [&](bool shown) { shown ? controller.ShowConsole() : controller.HideConsole(); });
}

int Hud(Call& call)
{
    GameController& controller = call.host.Controller();
    return ReadOrSet(call, controller.GetHudVisible(), [&](bool visible) { controller.SetHudVisible(visible); });
}

int SwitchNewtonianGravity(Call& call)
{
    NewtonianGravity& gravity = call.Sim().gravity;
    return ReadOrSetQuickOption(call, gravity.Enabled(), [&](bool on) { on ? gravity.Start() : gravity.Stop(); });
}

int AmbientHeat(Call& call)
{
    int& enabled = call.Sim().ambientHeatEnabled;
    return ReadOrSetQuickOption(call, enabled, [&](bool on) { enabled = on; });
}

int Decorations(Call& call)
{
    GameModel& model = call.host.Model();
    return ReadOrSetQuickOption(call, model.GetDecorationsEnabled(), [&](bool on) { model.SetDecorationsEnabled(on); });
}

/// Only 1 switches heat on.
int Heat(Call& call)
{
    int& withoutHeat = call.Sim().legacyEnable;
    return ReadOrSet(call, !withoutHeat, [&](int flag) { withoutHeat = flag != 1; });
}

int ActiveMenu(Call& call)
{
    return ReadOrSet(call, call.host.Model().GetActiveMenu(),
                     [&](int menu) { call.host.Controller().SetActiveMenu(CheckedMenu(call, menu)); });
}

int SetShortcuts(Call& call)
{
    return ReadOrSet(call, call.host.shortcutsEnabled, [&](bool on) { call.host.shortcutsEnabled = on; });
}

int SetFpsCap(Call& call)
{
    float& limit = ui::WindowManager::Instance().fpsLimit;
    return ReadOrSet(call, limit, [&](int cap) {
        if (cap < 2)
            call.Fail("fps cap too small");
        limit = float(cap);
    });
}

/// The modes count from the second preset; the first comes both before and after them.
int DisplayMode(Call& call)
{
    const int mode = call.Opt(1, 3);
    if (mode < -1 || mode >= RenderPresetCount)
        call.Fail("Invalid display mode");
    call.host.Controller().LoadRenderPreset((mode + 1) % RenderPresetCount);
    return 0;
}

int SetFire(Call& call)
{
    const float intensity = float(call.OptNum(1, 1));
    call.Opt(2, 0); // a size, which must be a number and has no effect
    call.host.Ren().BuildFireKernel(intensity);
    return 0;
}

int SetWindowSize(Call& call)
{
    const int scale = call.Opt(1, 1), fullscreen = call.Opt(2, 0);
    ui::WindowManager& manager = ui::WindowManager::Instance();
    manager.scale = scale == 2 ? 2 : 1;
    manager.fullscreen = fullscreen == 1;
    return 0;
}

int SetDebug(Call& call)
{
    call.Fail("setdebug: Deprecated");
}

constexpr NamedFunction Functions[] = {
    {"set_pause", Bind<SetPause>},
    {"toggle_pause", Bind<TogglePause>},
    {"watertest", Bind<ToggleWaterEqualisation>},
    {"set_console", Bind<SetConsole>},
    {"hud", Bind<Hud>},
    {"newtonian_gravity", Bind<SwitchNewtonianGravity>},
    {"ambient_heat", Bind<AmbientHeat>},
    {"decorations_enable", Bind<Decorations>},
    {"heat", Bind<Heat>},
    {"active_menu", Bind<ActiveMenu>},
    {"set_shortcuts", Bind<SetShortcuts>},
    {"setfpscap", Bind<SetFpsCap>},
    {"display_mode", Bind<DisplayMode>},
    {"setfire", Bind<SetFire>},
    {"setwindowsize", Bind<SetWindowSize>},
    {"setdebug", Bind<SetDebug>},
};

} // namespace

void AddSettingFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua::legacy
