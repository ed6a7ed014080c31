#pragma once

#include "simulation/GraphicsContext.h"

#include <string>
#include <vector>

// Render modes. Each allows some of the pixel-mode bits; a particle is drawn with those of its bits that any listed
// mode allows.
constexpr unsigned RENDER_EFFE = OPTIONS | PSPEC_STICKMAN | EFFECT | PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE;
constexpr unsigned RENDER_FIRE = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | FIREMODE;
constexpr unsigned RENDER_GLOW = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_GLOW;
constexpr unsigned RENDER_BLUR = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_BLUR;
constexpr unsigned RENDER_BLOB = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_BLOB;
constexpr unsigned RENDER_BASC = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_FLAT | EFFECT_LINES;
constexpr unsigned RENDER_NONE = OPTIONS | PSPEC_STICKMAN | PMODE_FLAT;

// Display modes: what is shown besides the particles.
constexpr unsigned DISPLAY_AIRC = 0x1;  ///< the air's velocity and pressure combined
constexpr unsigned DISPLAY_AIRP = 0x2;  ///< pressure
constexpr unsigned DISPLAY_AIRV = 0x4;  ///< velocity
constexpr unsigned DISPLAY_AIRH = 0x8;  ///< ambient heat
constexpr unsigned DISPLAY_AIR = 0xF;   ///< all four of the above
constexpr unsigned DISPLAY_WARP = 0x10; ///< gravity bends the picture
constexpr unsigned DISPLAY_PERS = 0x20; ///< particles leave trails
constexpr unsigned DISPLAY_EFFE = 0x40; ///< changes nothing, but scripts and preferences may list it

// Colour modes.
constexpr unsigned COLOUR_DEFAULT = 0x0;
constexpr unsigned COLOUR_HEAT = 0x1; ///< by temperature
constexpr unsigned COLOUR_LIFE = 0x2; ///< grey bands by `life`
constexpr unsigned COLOUR_GRAD = 0x4; ///< the usual colours, banded by temperature
constexpr unsigned COLOUR_BASC = 0x8; ///< the elements' plain colours

/// Render or display modes in the order in which they were set. Scripts and preferences may put any value here.
using ModeList = std::vector<unsigned>;

/// A choice of all three kinds of mode.
struct RenderPreset {
    std::string name;
    ModeList renderModes;
    ModeList displayModes;
    unsigned colourMode;
};
constexpr int RenderPresetCount = 11;
