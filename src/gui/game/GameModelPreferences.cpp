/*
 * Carries settings between the client's preferences and the live renderer, simulation and
 * decoration colour. The path constants and the table of colour channels serve both directions, so
 * a key renamed there changes for loading and storing at once. Both methods work directly on the
 * renderer and the simulation, which must exist before either is called.
 */
#include "client/Client.h"
#include "gui/game/GameModel.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

constexpr auto ColourModePath = "Renderer.ColourMode";
constexpr auto DisplayModesPath = "Renderer.DisplayModes";
constexpr auto RenderModesPath = "Renderer.RenderModes";
constexpr auto GravityFieldPath = "Renderer.GravityField";
constexpr auto DecorationsPath = "Renderer.Decorations";
constexpr auto EdgeModePath = "Simulation.EdgeMode";
constexpr auto NewtonianGravityPath = "Simulation.NewtonianGravity";
constexpr auto AmbientHeatPath = "Simulation.AmbientHeat";
constexpr auto PrettyPowderPath = "Simulation.PrettyPowder";

// Ties a key to one member of ui::Colour by a pointer to member, so that a single loop can read or
// write the whole colour.
struct ChannelPreference {
    const char* path;
    std::uint8_t ui::Colour::*channel;
    int defaultValue;
};

constexpr ChannelPreference DecorationChannels[] = {
    {"Decoration.Red", &ui::Colour::red, 200},
    {"Decoration.Green", &ui::Colour::green, 100},
    {"Decoration.Blue", &ui::Colour::blue, 50},
    {"Decoration.Alpha", &ui::Colour::alpha, 255},
};

} // namespace

void GameModel::LoadPreferences()
{
    const Preferences& prefs = Client::Instance();

    // An empty list counts as no choice and gives way to the three modes below. An empty list of
    // display modes is passed on as it is.
    const ModeList renderModes = prefs.GetPrefUIntegerArray(RenderModesPath);
    ren->SetRenderModes(renderModes.empty() ? ModeList{RENDER_FIRE, RENDER_EFFE, RENDER_BASC} : renderModes);
    ren->SetDisplayModes(prefs.GetPrefUIntegerArray(DisplayModesPath));
    ren->SetColourMode(prefs.GetPrefUInteger(ColourModePath, COLOUR_DEFAULT));
    ren->gravityFieldEnabled = prefs.GetPrefBool(GravityFieldPath, false);
    ren->decorationsEnabled = prefs.GetPrefBool(DecorationsPath, true);

    SetEdgeMode(prefs.GetPrefInteger(EdgeModePath, EDGE_VOID));
    // A stored 0 does not stop gravity that is already running; it only leaves out the start.
    if (prefs.GetPrefInteger(NewtonianGravityPath, 0))
        sim->gravity.Start();
    sim->ambientHeatEnabled = prefs.GetPrefInteger(AmbientHeatPath, 0);
    sim->prettyPowders = prefs.GetPrefInteger(PrettyPowderPath, 0);

    // The cap comes before the cast, which would keep only the low eight bits: a stored 300
    // becomes 255, not 44. The decoration tools are not repainted here; they take up the colour
    // when BuildMenus runs.
    for (const auto& [path, channel, defaultValue] : DecorationChannels)
        decorationColour.*channel = std::uint8_t(std::min(prefs.GetPrefInteger(path, defaultValue), 255));
}

void GameModel::StorePreferences() const
{
    Preferences& prefs = Client::Instance();

    prefs.SetPrefUInteger(ColourModePath, ren->GetColourMode());
    prefs.SetPrefUIntegerArray(DisplayModesPath, ren->GetDisplayModes());
    prefs.SetPrefUIntegerArray(RenderModesPath, ren->GetRenderModes());
    prefs.SetPrefBool(GravityFieldPath, ren->gravityFieldEnabled);
    prefs.SetPrefBool(DecorationsPath, ren->decorationsEnabled);
    prefs.SetPrefBool("Renderer.DebugMode", ren->debugLines);

    prefs.SetPrefInteger(EdgeModePath, sim->edgeMode);
    prefs.SetPrefInteger(NewtonianGravityPath, sim->gravity.Enabled());
    prefs.SetPrefInteger(AmbientHeatPath, sim->ambientHeatEnabled);
    prefs.SetPrefInteger(PrettyPowderPath, sim->prettyPowders);

    for (const ChannelPreference& preference : DecorationChannels)
        prefs.SetPrefInteger(preference.path, decorationColour.*preference.channel);
}
