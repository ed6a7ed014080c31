#pragma once

#include "common/Random.h"
#include "simulation/ElementIds.h"

#include <array>
#include <optional>

class Simulation;

// ParticleLook::pixelMode: how the particle itself is drawn...
constexpr unsigned PMODE = 0xFFF; ///< all of this group
constexpr unsigned PMODE_NONE = 0x0;
constexpr unsigned PMODE_FLAT = 0x1;
constexpr unsigned PMODE_BLOB = 0x2;
constexpr unsigned PMODE_BLUR = 0x4;
constexpr unsigned PMODE_GLOW = 0x8;
constexpr unsigned PMODE_SPARK = 0x10;
constexpr unsigned PMODE_FLARE = 0x20;
constexpr unsigned PMODE_LFLARE = 0x40;
constexpr unsigned PMODE_ADD = 0x80;
constexpr unsigned PMODE_BLEND = 0x100;
constexpr unsigned PSPEC_STICKMAN = 0x200;
// ...how its decoration applies...
constexpr unsigned OPTIONS = 0xF000; ///< all of this group
constexpr unsigned NO_DECO = 0x1000;
constexpr unsigned DECO_FIRE = 0x2000;
// ...how it feeds the glow of fire...
constexpr unsigned FIREMODE = 0xFF0000; ///< all of this group
constexpr unsigned FIRE_ADD = 0x10000;
constexpr unsigned FIRE_BLEND = 0x20000;
// ...and what is drawn around it.
constexpr unsigned EFFECT = 0xFF000000; ///< all of this group
constexpr unsigned EFFECT_GRAVIN = 0x1000000;
constexpr unsigned EFFECT_GRAVOUT = 0x2000000;
constexpr unsigned EFFECT_LINES = 0x4000000;
constexpr unsigned EFFECT_DBGLINES = 0x8000000;

/// How one particle is to be drawn. The renderer limits the channels to 0..255 afterwards.
struct ParticleLook {
    unsigned pixelMode = PMODE_FLAT;
    int colA = 255, colR = 0, colG = 0, colB = 0;
    int fireA = 0, fireR = 0, fireG = 0, fireB = 0;

    /// What a graphics function starts from: flat and opaque in the colour 0xRRGGBB.
    static constexpr ParticleLook Flat(unsigned colour)
    {
        ParticleLook look;
        look.SetColour(colour);
        return look;
    }

    constexpr void SetColour(int red, int green, int blue) { colR = red, colG = green, colB = blue; }
    constexpr void SetColour(unsigned colour) { SetColour(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF); }
    constexpr void AddColour(int red, int green, int blue) { colR += red, colG += green, colB += blue; }
    constexpr void SetFire(int alpha, int red, int green, int blue)
    {
        fireA = alpha, fireR = red, fireG = green, fireB = blue;
    }

    bool operator==(const ParticleLook&) const = default;
};

/// What graphics functions may know of the renderer, which derives from this.
struct GraphicsContext {
    explicit GraphicsContext(Simulation* sim) : sim(sim) {}

    Simulation* sim;
    bool decorationsEnabled = true;

    /// The looks of those types that are the same for all their particles, once they are known.
    std::array<std::optional<ParticleLook>, QX_NUM> graphicsCache;

    /// Flicker comes from here, so that drawing never changes what the simulation does next.
    Random rng;
};
