#pragma once

// Light is a set of 30 wavelengths, one bit each, from blue at the low end to red at the high end.

#include "simulation/GraphicsContext.h"

#include <bit>

constexpr int AllWavelengths = 0x3FFFFFFF;

/// A pure colour is five neighbouring wavelengths, which leaves this many positions for it.
constexpr int BandCount = 26;

constexpr int WavelengthBand(int position)
{
    return 0x1F << position;
}

/// Each channel counts the wavelengths in a window of twelve; the windows overlap. The brightness is evened out.
constexpr void SetWavelengthColour(ParticleLook& look, int wavelengths)
{
    const auto count = [wavelengths](int first) { return std::popcount(unsigned(wavelengths) >> first & 0xFFF); };
    const int red = count(18), green = count(9), blue = count(0);
    const int scale = 624 / (red + green + blue + 1);
    look.SetColour(red * scale, green * scale, blue * scale);
}
