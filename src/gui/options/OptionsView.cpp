/*
 * Builds the options window from rows at fixed heights and ties each checkbox and drop-down to a
 * getter and a setter of the model. A click runs the setter at once, or the controller for the
 * screen scale, so nothing waits for the OK button, which just closes the window. The way back is
 * NotifySettingsChanged, which reads the settings through the getters into the controls. The
 * constructor reads no setting, so the controls show the model's state after the first such
 * notification.
 */
#include "gui/options/OptionsView.h"

#include "gui/options/OptionsController.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"
#include "simulation/Simulation.h"

namespace {

constexpr int Margin = 8;
constexpr int RowHeight = 16;
// The first interface row. The last drop-down starts at 186 and ends at 202, so the line that
// OnDraw puts at 210 - 4 = 206 falls into the gap.
constexpr int InterfaceTop = 210;

std::string Grey(const std::string& text)
{
    return std::string(textcode::Grey) + text;
}

} // namespace

OptionsView::OptionsView(OptionsController& controller, OptionsModel& model)
    : Window(ui::Centred, {300, 310}), controller(controller), model(model)
{
    AddLabel({4, 5}, {size.x - 8, 14}, "Simulation Options", ui::style::informationTitle);
    AddSimulationSwitches();
    AddSimulationModes();
    AddInterfaceSwitches();

    okayButton = &Add<ui::Button>({0, size.y - RowHeight}, {size.x, RowHeight}, "OK");
    okayButton->SetAction([&controller] { controller.Exit(); });
}

void OptionsView::AddSimulationSwitches()
{
    // The rows are 30 apart: the box at 23 has its note at 37, and the note's 16 pixels end at 53,
    // where the next box starts.
    AddBoxAboveNote(23, "Heat simulation " + Grey("Introduced in version 34"), "Can cause odd behaviour when disabled",
                    {&OptionsModel::GetHeatSimulation, &OptionsModel::SetHeatSimulation});
    AddBoxAboveNote(53, "Ambient heat simulation " + Grey("Introduced in version 50"),
                    "Can cause odd / broken behaviour with many saves",
                    {&OptionsModel::GetAmbientHeatSimulation, &OptionsModel::SetAmbientHeatSimulation});
    AddBoxAboveNote(83, "Newtonian gravity " + Grey("Introduced in version 48"),
                    "May cause poor performance on older computers",
                    {&OptionsModel::GetNewtonianGravity, &OptionsModel::SetNewtonianGravity});
    AddBoxAboveNote(113, "Water equalisation " + Grey("Introduced in version 61"),
                    "May cause poor performance with a lot of water",
                    {&OptionsModel::GetWaterEqualisation, &OptionsModel::SetWaterEqualisation});
}

void OptionsView::AddSimulationModes()
{
    AddDropDown(146, "Air Simulation Mode",
                {{"On", AIR_ON},
                 {"Pressure off", AIR_PRESSURE_OFF},
                 {"Velocity off", AIR_VELOCITY_OFF},
                 {"Off", AIR_OFF},
                 {"No Update", AIR_NO_UPDATE}},
                {&OptionsModel::GetAirMode, &OptionsModel::SetAirMode});
    AddDropDown(166, "Gravity Simulation Mode",
                {{"Vertical", GRAVITY_VERTICAL}, {"Off", GRAVITY_OFF}, {"Radial", GRAVITY_RADIAL}},
                {&OptionsModel::GetGravityMode, &OptionsModel::SetGravityMode});
    AddDropDown(186, "Edge Mode", {{"Void", EDGE_VOID}, {"Solid", EDGE_SOLID}},
                {&OptionsModel::GetEdgeMode, &OptionsModel::SetEdgeMode});
}

void OptionsView::AddInterfaceSwitches()
{
    // The box keeps its entry in `boxes`, so its state still comes from GetScale. The action set
    // below takes the place of the one from AddBox, so a click does not reach SetScale directly.
    auto& scaleBox = AddBoxBesideNote(InterfaceTop, "Large screen", "Double window size for smaller screens",
                                      {&OptionsModel::GetScale, &OptionsModel::SetScale});
    // The one setting that can be refused.
    scaleBox.SetAction([this](bool checked) { controller.SetScale(checked); });

    AddBoxBesideNote(230, "Fullscreen", "Fill the entire screen",
                     {&OptionsModel::GetFullscreen, &OptionsModel::SetFullscreen});
    AddBoxBesideNote(250, "Fast Quit", "Always exit completely when hitting close",
                     {&OptionsModel::GetFastQuit, &OptionsModel::SetFastQuit});
    AddBoxBesideNote(270, "Show Avatars", "Disable if you have a slow connection",
                     {&OptionsModel::GetShowAvatars, &OptionsModel::SetShowAvatars});
}

ui::Checkbox& OptionsView::AddBox(int y, const std::string& text, const Setting<bool>& setting)
{
    auto& box = Add<ui::Checkbox>({Margin, y}, {size.x - 6, RowHeight}, text);
    // The setting is captured by value: callers pass a temporary, which is gone by the time the
    // user clicks.
    box.SetAction([this, setting](bool checked) { setting.set(model, checked); });
    // Listed with its setting so that NotifySettingsChanged can refresh it; a box left out would
    // miss changes made elsewhere.
    boxes.emplace_back(&box, setting);
    return box;
}

void OptionsView::AddBoxAboveNote(int y, const std::string& text, const std::string& note, const Setting<bool>& setting)
{
    AddBox(y, text, setting);
    AddLabel({24, y + 14}, {size.x - 28, RowHeight}, Grey(note));
}

ui::Checkbox& OptionsView::AddBoxBesideNote(int y, const std::string& text, const std::string& note,
                                            const Setting<bool>& setting)
{
    // The box comes second, so that a click on the note reaches it.
    AddLabel({Margin + Graphics::TextWidth(text) + 20, y}, {size.x - 28, RowHeight}, Grey("- " + note));
    return AddBox(y, text, setting);
}

// The drop-down is 80 wide and starts at 300 - 8 - 80 = 212. The label starts at 8 and is 300 - 16
// - 80 = 204 wide, so it ends where the drop-down begins.
void OptionsView::AddDropDown(int y, const std::string& text, const std::vector<ui::DropDown::Option>& options,
                              const Setting<int>& setting)
{
    constexpr int Width = 80;
    auto& dropDown = Add<ui::DropDown>({size.x - Margin - Width, y}, {Width, RowHeight});
    for (const ui::DropDown::Option& option : options)
        dropDown.AddOption(option);
    // What reaches the model is the option's value, not its place in the list.
    dropDown.SetAction([this, setting](const ui::DropDown::Option& option) { setting.set(model, option.value); });
    dropDowns.emplace_back(&dropDown, setting);

    AddLabel({Margin, y}, {size.x - 2 * Margin - Width, RowHeight}, text);
}

void OptionsView::NotifySettingsChanged(const OptionsModel& settings)
{
    for (const auto& [box, setting] : boxes)
        box->checked = setting.get(settings);
    for (const auto& [dropDown, setting] : dropDowns)
        dropDown->SetOption(setting.get(settings));
}

void OptionsView::OnDraw()
{
    DrawFrame();
    constexpr int LineY = InterfaceTop - 4;
    ui::DrawLine(position + ui::Point(1, LineY), position + ui::Point(size.x - 1, LineY),
                 ui::style::white.WithAlpha(180));
}

// Shares the OK button's way out, so leaving by either keeps the changes made so far.
void OptionsView::OnTryExit(ui::ExitMethod)
{
    controller.Exit();
}
