/*
 * Keeps the lists of render and display modes together with the masks merged from them. Every
 * change goes to a list first and then through a merge, which rebuilds the mask and clears the
 * accumulated light when the bits it watches are gone. Presets take the same route by replacing
 * both lists.
 */
#include "render/RenderModes.h"

#include "render/Renderer.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

/// Recomputes the mask from the list, and tells whether it thereby lost the last of the `watched` bits.
bool MergeAndLose(const ModeList& modes, unsigned& mask, unsigned watched)
{
    // An empty list gives a mask of 0.
    const unsigned before = std::exchange(mask, std::accumulate(modes.begin(), modes.end(), 0u, std::bit_or()));
    // Only the step from some watched bits to none counts, so dropping one of several fire modes
    // keeps the light.
    return before & watched && !(mask & watched);
}

} // namespace

const std::array<RenderPreset, RenderPresetCount> Renderer::presets = {{
    {"Alternative Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRC}, COLOUR_DEFAULT},
    {"Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRV}, COLOUR_DEFAULT},
    {"Pressure Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRP}, COLOUR_DEFAULT},
    {"Persistent Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_PERS}, COLOUR_DEFAULT},
    {"Fire Display", {RENDER_FIRE, RENDER_EFFE, RENDER_BASC}, {}, COLOUR_DEFAULT},
    {"Blob Display", {RENDER_FIRE, RENDER_EFFE, RENDER_BLOB}, {}, COLOUR_DEFAULT},
    {"Heat Display", {RENDER_BASC}, {DISPLAY_AIRH}, COLOUR_HEAT},
    {"Fancy Display",
     {RENDER_FIRE, RENDER_GLOW, RENDER_BLUR, RENDER_EFFE, RENDER_BASC},
     {DISPLAY_WARP},
     COLOUR_DEFAULT},
    {"Nothing Display", {RENDER_BASC}, {}, COLOUR_DEFAULT},
    {"Heat Gradient Display", {RENDER_BASC}, {}, COLOUR_GRAD},
    {"Life Gradient Display", {RENDER_BASC}, {}, COLOUR_LIFE},
}};

void Renderer::ApplyPreset(const RenderPreset& preset)
{
    SetRenderModes(preset.renderModes);
    SetDisplayModes(preset.displayModes);
    SetColourMode(preset.colourMode);
}

void Renderer::SetRenderModes(ModeList modes)
{
    renderModes = std::move(modes);
    MergeRenderModes();
}

void Renderer::AddRenderMode(unsigned mode)
{
    // A mode that is already listed keeps its place.
    if (std::ranges::find(renderModes, mode) == renderModes.end())
        renderModes.push_back(mode);
    MergeRenderModes();
}

void Renderer::RemoveRenderMode(unsigned mode)
{
    // Removes whole entries, not bits. Taking RENDER_FIRE out still leaves PMODE_ADD in the mask
    // if RENDER_BASC is listed, which is why the mask is rebuilt rather than having bits cleared.
    std::erase(renderModes, mode);
    MergeRenderModes();
}

void Renderer::MergeRenderModes()
{
    if (MergeAndLose(renderModes, renderMode, FIREMODE))
        ClearAccumulation();
}

void Renderer::SetDisplayModes(ModeList modes)
{
    displayModes = std::move(modes);
    MergeDisplayModes();
}

void Renderer::AddDisplayMode(unsigned mode)
{
    auto place = std::ranges::find(displayModes, mode);
    if (place == displayModes.end())
        place = displayModes.insert(place, mode);
    const auto showsAir = [](unsigned listed) { return listed & DISPLAY_AIR; };
    // Only entries before `place` are tested, so the mode itself survives. Adding 0x4 to {0x2,
    // 0x10} gives {0x10, 0x4}, but adding it to {0x4, 0x2} changes nothing.
    displayModes.erase(std::remove_if(displayModes.begin(), place, showsAir), place);
    MergeDisplayModes();
}

void Renderer::RemoveDisplayMode(unsigned mode)
{
    std::erase(displayModes, mode);
    MergeDisplayModes();
}

void Renderer::MergeDisplayModes()
{
    if (MergeAndLose(displayModes, displayMode, DISPLAY_PERS))
        ClearAccumulation();
}
