/*
 * Builds the column of one-letter toggles and carries out a click on one. The options hold
 * closures that refer to the model and the simulation, both of which must outlive them, and their
 * state is read afresh at each query. Perform runs the action before the listeners, so that they
 * find the new state.
 */
#include "gui/game/QuickOption.h"

#include "gui/game/GameModel.h"
#include "simulation/Simulation.h"

QuickOption::QuickOption(std::string icon, std::string description, std::function<void()> activate,
                         std::function<bool()> isOn)
    : icon(std::move(icon)), description(std::move(description)), activate(std::move(activate)), isOn(std::move(isOn))
{}

void QuickOption::Perform() const
{
    activate();
    NotifyListeners();
}

void QuickOption::NotifyListeners() const
{
    for (const Listener& listener : listeners)
        listener(*this);
}

std::vector<QuickOption> BuildQuickOptions(GameModel& model, std::function<void()> showConsole)
{
    Simulation& sim = model.GetSimulation();
    // The action asks the getter at the moment of the click and sets the opposite, so a change
    // made elsewhere in the meantime is respected.
    const auto modelSwitch = [&model](const char* icon, const char* description, auto get, auto set) {
        const auto isOn = [&model, get] { return (model.*get)(); };
        return QuickOption(
            icon, description, [&model, set, isOn] { (model.*set)(!isOn()); }, isOn);
    };
    // The console entry opens a screen and has no setting behind it, so its state is constantly
    // off.
    return {
        {"P", "Sand effect", [&sim] { sim.prettyPowders = !sim.prettyPowders; },
         [&sim] { return sim.prettyPowders != 0; }},
        modelSwitch("G", "Draw gravity field \bg(ctrl+g)", &GameModel::GetGravityGridShown,
                    &GameModel::SetGravityGridShown),
        modelSwitch("D", "Draw decorations \bg(ctrl+b)", &GameModel::GetDecorationsEnabled,
                    &GameModel::SetDecorationsEnabled),
        modelSwitch("N", "Newtonian Gravity \bg(n)", &GameModel::GetNewtonianGravity, &GameModel::SetNewtonianGravity),
        modelSwitch("A", "Ambient heat \bg(u)", &GameModel::GetAHeatEnable, &GameModel::SetAHeatEnable),
        {"C", "Show Console \bg(~)", std::move(showConsole), [] { return false; }},
    };
}
