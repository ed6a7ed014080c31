#pragma once

#include <array>

/// Colours as 0xRRGGBB.
constexpr int ColourRampLength = 200;
using ColourRamp = std::array<unsigned, ColourRampLength>;

// From a flame that is going out to a fresh one.
extern const ColourRamp flameGradient;
extern const ColourRamp plasmaGradient;
extern const ColourRamp coldFlameGradient;

/// Once around the hue circle from magenta to red. Old saves store a firework's colour as an index into it.
extern const ColourRamp fireworkColours;
