/*
 * Fills the strip below the field from two tables, one of mode boxes and one of preset buttons.
 * Clicks and digit keys go to the model, which changes the renderer and calls NotifyModesChanged,
 * and that brings the boxes into line. The field is rendered afresh in OnDraw. The tool tip passes
 * through three methods: ShowToolTip notes the request, OnTick raises or lowers its presence, and
 * OnDraw turns the presence into opacity.
 */
#include "gui/renderoptions/RenderView.h"

#include "common/Maths.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Checkbox.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/ScreenController.h"
#include "render/Renderer.h"

namespace {

using enum ModeGroup;

// One checkbox as data. A new mode needs just a new row in the table below, as long as its
// position is free in the strip.
struct ModeEntry {
    ModeGroup group;
    unsigned mode;
    ui::Point position;
    Icon icon;
    const char* text;
    const char* toolTip;
};

// clang-format off
constexpr ModeEntry Modes[] = {
    {Render, RENDER_EFFE, {1, 388}, Icon::Effects, "Effects", "Adds Special flare effects to some elements"},
    {Render, RENDER_FIRE, {1, 406}, Icon::Fire, "Fire", "Fire effect for gasses"},
    {Render, RENDER_GLOW, {33, 388}, Icon::Glow, "Glow", "Glow effect on some elements"},
    {Render, RENDER_BLUR, {33, 406}, Icon::Blur, "Blur", "Blur effect for liquids"},
    {Render, RENDER_BLOB, {65, 388}, Icon::Blob, "Blob", "Makes everything be drawn like a blob"},
    {Render, RENDER_BASC, {65, 406}, Icon::Basic, "Point",
        "Basic rendering, without this, most things will be invisible"},

    {Display, DISPLAY_AIRC, {103, 388}, Icon::AlternativeAir, "Alt. Air",
        "Displays pressure as red and blue, and velocity as white"},
    {Display, DISPLAY_AIRP, {103, 406}, Icon::Pressure, "Pressure",
        "Displays pressure, red is positive and blue is negative"},
    {Display, DISPLAY_AIRV, {135, 388}, Icon::Velocity, "Velocity",
        "Displays velocity and positive pressure: up/down adds blue, right/left adds red, still pressure adds green"},
    {Display, DISPLAY_AIRH, {135, 406}, Icon::Heat, "Air-heat",
        "Displays the temperature of the air like heat display does"},
    {Display, DISPLAY_WARP, {173, 406}, Icon::Warp, "Warp",
        "Gravity lensing, Newtonian Gravity bends light with this on"},
    {Display, DISPLAY_EFFE, {173, 388}, Icon::Effects, "Effect", "Does nothing"},
    {Display, DISPLAY_PERS, {205, 388}, Icon::Persistent, "Persistent",
        "Element paths persist on the screen for a while"},

    {Colour, COLOUR_HEAT, {243, 388}, Icon::Heat, "Heat",
        "Displays temperatures of the elements, dark blue is coldest, pink is hottest"},
    {Colour, COLOUR_LIFE, {243, 406}, Icon::Life, "Life",
        "Displays the life value of elements in greyscale gradients"},
    {Colour, COLOUR_GRAD, {275, 406}, Icon::Gradient, "H-Gradient",
        "Changes colors of elements slightly to show heat diffusing through them"},
    {Colour, COLOUR_BASC, {275, 388}, Icon::Basic, "Basic",
        "No special effects at all for anything, overrides all other options and deco"},
};
// clang-format on

struct PresetEntry {
    int index;
    ui::Point position;
    Icon icon;
    const char* name;
};

/// The one preset that has no digit key of its own.
constexpr int LifePreset = 10;

// The buttons run from right to left, two to a column and 39 pixels apart. An index from 0 to 9 is
// also the digit key that loads the preset, so changing one here parts the button from its key.
constexpr PresetEntry Presets[] = {
    {1, {575, 390}, Icon::Velocity, "Velocity"},
    {2, {575, 408}, Icon::Pressure, "Pressure"},
    {3, {536, 390}, Icon::Persistent, "Persistent"},
    {4, {536, 408}, Icon::Fire, "Fire"},
    {5, {497, 390}, Icon::Blob, "Blob"},
    {6, {497, 408}, Icon::Heat, "Heat"},
    {7, {458, 390}, Icon::Blur, "Fancy"},
    {8, {458, 408}, Icon::Basic, "Nothing"},
    {9, {419, 390}, Icon::Gradient, "Heat gradient"},
    {0, {419, 408}, Icon::AlternativeAir, "Alternative Velocity"},
    {LifePreset, {380, 390}, Icon::Life, "Life"},
};

/// After the render modes, the air displays, the other displays and the colour modes.
constexpr int SeparatorXs[] = {98, 168, 238, 308};

// Presence counts further than opacity can show: 120 * 5 = 600 is cut to 255. A tip at full
// presence therefore stays opaque for 69 steps, down to 51, and fades over the last 51.
constexpr int FullPresence = 120;
constexpr int AlphaPerPresence = 5;

} // namespace

RenderView::RenderView(ScreenController& controller, RenderModel& model)
    : Window({0, 0}, {XRES, ScreenHeight}), controller(controller), model(model)
{
    AddPresetButtons();
    AddModeBoxes();
}

void RenderView::AddPresetButtons()
{
    for (const PresetEntry& preset : Presets) {
        auto& button =
            Add<ui::Button>(preset.position, {30, 13}, "", preset.name + std::string(" display mode preset"));
        button.SetIcon(preset.icon);
        // Capturing by reference is sound because the table has static storage; a reference to a
        // local copy of the entry would dangle once the loop moves on.
        button.SetAction([this, &preset] { model.LoadRenderPreset(preset.index); });
    }
}

void RenderView::AddModeBoxes()
{
    for (const ModeEntry& entry : Modes) {
        auto& box = Add<ui::Checkbox>(entry.position, {30, 16}, entry.text, entry.toolTip);
        box.SetIcon(entry.icon);
        box.SetAction([this, &entry](bool checked) { model.SwitchMode(entry.group, entry.mode, checked); });
        // The boxes are not ticked here. RenderModel::AddObserver does that by calling
        // NotifyModesChanged, so the view has to be registered after it is built.
        modeBoxes.push_back({&box, entry.group, entry.mode});
    }
}

// Goes through all the boxes and not just the one clicked, because a colour mode that is chosen
// unticks the one before it, and a preset can change several at once.
void RenderView::NotifyModesChanged(const RenderModel& modes)
{
    for (const auto& [box, group, mode] : modeBoxes)
        box->checked = modes.IsModeOn(group, mode);
}

// The text is left in place when the tip is no longer asked for, so that OnDraw still has words to
// show while it fades.
void RenderView::ShowToolTip(ui::Component&, ui::Point, const std::string& text)
{
    toolTip = text;
    isToolTipFadingIn = true;
}

void RenderView::OnTick(float dt)
{
    // At least one step, so that a very short tick still moves the fade, and at most the whole
    // range.
    const auto steps = [](float frames) { return std::clamp(ToInt(frames), 1, FullPresence); };
    // The request is used up by the tick and must be repeated to keep the tip. With dt = 1 a
    // requested tip gains 2 and loses 1, and otherwise it just loses 1, so it appears as fast as
    // it goes.
    if (std::exchange(isToolTipFadingIn, false))
        toolTipPresence = std::min(toolTipPresence + steps(2 * dt), FullPresence);
    toolTipPresence = std::max(toolTipPresence - steps(dt), 0);
}

void RenderView::OnDraw()
{
    ui::Screen().Clear();
    Renderer& renderer = model.GetRenderer();
    renderer.ClearScreen();
    renderer.ComposeFrame();
    renderer.FinishFrame();

    constexpr ui::Colour LineColour = ui::Colour::Grey(200);
    ui::DrawLine({0, YRES}, {XRES - 1, YRES}, LineColour);
    for (const int x : SeparatorXs)
        ui::DrawLine({x, YRES}, {x, ScreenHeight}, LineColour);
    ui::DrawLine({XRES, 0}, {XRES, ScreenHeight}, ui::style::white);

    // Drawn after the renderer's frame, because the tip lies over the lowest text line of the
    // field.
    if (toolTipPresence > 0) {
        const int alpha = std::min(toolTipPresence * AlphaPerPresence, 255);
        ui::DrawText({6, YRES - LineHeight}, toolTip, ui::style::white.WithAlpha(alpha));
    }
}

void RenderView::OnMouseDown(ui::Point at, ui::MouseButton)
{
    // The strip begins at YRES, so a click above it, on the field, leaves the screen, as does one
    // to the right of XRES.
    if (at.y < YRES || at.x > XRES)
        controller.Exit();
}

void RenderView::OnKeyPress(const ui::KeyEvent& event)
{
    // Tested before the plain digits, or else Shift+1 would load preset 1. For the others the key
    // gives the index: '7' - '0' is 7.
    if (event.shift && event.key == '1')
        model.LoadRenderPreset(LifePreset);
    else if (event.key >= '0' && event.key <= '9')
        model.LoadRenderPreset(event.key - '0');
}
