/*
 * Gives the options screen one interface to settings that live in several places. The getters keep
 * no copy but read the simulation, the window manager, the preferences or the edge mode's
 * callbacks. Each setter writes to the same place and then notifies the views, which take the
 * whole model and read what they need. Scale, fullscreen and fast quit are written twice: to the
 * window manager for now and to the preferences for keeping.
 */
#include "gui/options/OptionsModel.h"

#include "client/Client.h"
#include "gui/options/OptionsView.h"
#include "gui/toolkit/WindowManager.h"
#include "simulation/Simulation.h"

OptionsModel::OptionsModel(Simulation& simulation, EdgeModeAccess edgeMode)
    : simulation(simulation), edgeMode(std::move(edgeMode))
{}

void OptionsModel::AddObserver(OptionsView& view)
{
    observers.Add(view);
    // The new view is told directly, so views added earlier are not notified again.
    view.NotifySettingsChanged(*this);
}

void OptionsModel::NotifySettingsChanged() const
{
    // The setters do not compare old and new values, so a view that calls one while handling this
    // sets off another notification.
    observers.Notify(&OptionsView::NotifySettingsChanged, *this);
}

bool OptionsModel::GetHeatSimulation() const
{
    // The simulation stores the opposite: legacyEnable is true when heat simulation is off.
    return !simulation.legacyEnable;
}

void OptionsModel::SetHeatSimulation(bool enable)
{
    simulation.legacyEnable = !enable;
    NotifySettingsChanged();
}

bool OptionsModel::GetAmbientHeatSimulation() const
{
    return simulation.ambientHeatEnabled;
}

void OptionsModel::SetAmbientHeatSimulation(bool enable)
{
    simulation.ambientHeatEnabled = enable;
    NotifySettingsChanged();
}

bool OptionsModel::GetNewtonianGravity() const
{
    return simulation.gravity.Enabled();
}

void OptionsModel::SetNewtonianGravity(bool enable)
{
    // Gravity is switched through calls rather than by writing a flag, and Enabled() reports the
    // state.
    if (enable)
        simulation.gravity.Start();
    else
        simulation.gravity.Stop();
    NotifySettingsChanged();
}

bool OptionsModel::GetWaterEqualisation() const
{
    return simulation.waterEqualisation;
}

void OptionsModel::SetWaterEqualisation(bool enable)
{
    simulation.waterEqualisation = enable;
    NotifySettingsChanged();
}

int OptionsModel::GetAirMode() const
{
    return simulation.air.airMode;
}

void OptionsModel::SetAirMode(int mode)
{
    simulation.air.airMode = mode;
    NotifySettingsChanged();
}

int OptionsModel::GetGravityMode() const
{
    return simulation.gravityMode;
}

void OptionsModel::SetGravityMode(int mode)
{
    simulation.gravityMode = mode;
    NotifySettingsChanged();
}

int OptionsModel::GetEdgeMode() const
{
    // Both callbacks must be set, as calling an empty std::function throws.
    return edgeMode.get();
}

void OptionsModel::SetEdgeMode(int mode)
{
    edgeMode.set(mode);
    NotifySettingsChanged();
}

bool OptionsModel::GetScale() const
{
    // Any scale other than 2 counts as not doubled.
    return ui::WindowManager::Instance().scale == 2;
}

void OptionsModel::SetScale(bool doubled)
{
    // The factor itself is stored, 1 or 2, not the flag. Whether the doubled window fits is not
    // checked here but in OptionsController::SetScale.
    const int scale = doubled ? 2 : 1;
    ui::WindowManager::Instance().scale = scale;
    Client::Instance().SetPrefInteger("Scale", scale);
    NotifySettingsChanged();
}

bool OptionsModel::GetFullscreen() const
{
    return ui::WindowManager::Instance().fullscreen;
}

void OptionsModel::SetFullscreen(bool enable)
{
    ui::WindowManager::Instance().fullscreen = enable;
    Client::Instance().SetPrefBool("Fullscreen", enable);
    NotifySettingsChanged();
}

bool OptionsModel::GetFastQuit() const
{
    return ui::WindowManager::Instance().fastQuit;
}

void OptionsModel::SetFastQuit(bool enable)
{
    ui::WindowManager::Instance().fastQuit = enable;
    Client::Instance().SetPrefBool("FastQuit", enable);
    NotifySettingsChanged();
}

bool OptionsModel::GetShowAvatars() const
{
    // Avatars are shown until the user has chosen otherwise. This setting has no copy outside the
    // preferences.
    return Client::Instance().GetPrefBool("ShowAvatars", true);
}

void OptionsModel::SetShowAvatars(bool show)
{
    Client::Instance().SetPrefBool("ShowAvatars", show);
    NotifySettingsChanged();
}
