#pragma once

#include "gui/toolkit/Observers.h"

#include <functional>

class OptionsView;
class Simulation;

/// Reads and writes the edge mode that the user has chosen, which the game screen keeps apart from the simulation's.
struct EdgeModeAccess {
    std::function<int()> get;
    std::function<void(int)> set;
};

/// The settings of the options screen, each read and written where it lives: in the simulation, the window manager
/// or the preferences. Every setter tells the views, also when nothing has changed.
class OptionsModel {
public:
    OptionsModel(Simulation& simulation, EdgeModeAccess edgeMode);

    /// Tells the view the settings at once.
    void AddObserver(OptionsView& view);

    bool GetHeatSimulation() const;
    void SetHeatSimulation(bool enable);
    bool GetAmbientHeatSimulation() const;
    void SetAmbientHeatSimulation(bool enable);
    bool GetNewtonianGravity() const;
    void SetNewtonianGravity(bool enable);
    bool GetWaterEqualisation() const;
    void SetWaterEqualisation(bool enable);

    int GetAirMode() const;
    void SetAirMode(int mode);
    int GetGravityMode() const;
    void SetGravityMode(int mode);
    int GetEdgeMode() const;
    void SetEdgeMode(int mode);

    /// Whether the window is shown at twice its size.
    bool GetScale() const;
    void SetScale(bool doubled);
    bool GetFullscreen() const;
    void SetFullscreen(bool enable);
    bool GetFastQuit() const;
    void SetFastQuit(bool enable);
    bool GetShowAvatars() const;
    void SetShowAvatars(bool show);

private:
    void NotifySettingsChanged() const;

    Simulation& simulation;
    EdgeModeAccess edgeMode;
    Observers<OptionsView> observers;
};
