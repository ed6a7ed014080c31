/*
 * Ties controls to model settings by pairs of functions: the Add methods make a control, hook up
 * its setter and list it with its getter, and NotifySettingsChanged walks those lists.
 */
#pragma once

#include "gui/toolkit/Checkbox.h"
#include "gui/toolkit/DropDown.h"
#include "gui/toolkit/Window.h"

class OptionsController;
class OptionsModel;

/// A control for each setting of the model: those of the simulation above a line, those of the interface below it.
class OptionsView : public ui::Window {
public:
    OptionsView(OptionsController& controller, OptionsModel& model);

    void NotifySettingsChanged(const OptionsModel& settings);

private:
    // A std::function calls a pointer to a member function on its first argument, so
    // {&OptionsModel::GetFastQuit, &OptionsModel::SetFastQuit} makes a setting without a lambda.
    template <class Value>
    struct Setting {
        std::function<Value(const OptionsModel&)> get;
        std::function<void(OptionsModel&, Value)> set;
    };

    void AddSimulationSwitches();
    void AddSimulationModes();
    void AddInterfaceSwitches();

    ui::Checkbox& AddBox(int y, const std::string& text, const Setting<bool>& setting);
    ui::Checkbox& AddBoxBesideNote(int y, const std::string& text, const std::string& note,
                                   const Setting<bool>& setting);
    void AddBoxAboveNote(int y, const std::string& text, const std::string& note, const Setting<bool>& setting);
    void AddDropDown(int y, const std::string& text, const std::vector<ui::DropDown::Option>& options,
                     const Setting<int>& setting);

    void OnDraw() override;
    void OnTryExit(ui::ExitMethod) override;

    OptionsController& controller;
    OptionsModel& model;
    // Filled while the window is built; the pointers refer to controls added to this window and do
    // not own them.
    std::vector<std::pair<ui::Checkbox*, Setting<bool>>> boxes;
    std::vector<std::pair<ui::DropDown*, Setting<int>>> dropDowns;
};
