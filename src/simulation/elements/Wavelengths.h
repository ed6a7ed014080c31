#pragma once

// Light is a set of 30 wavelengths, one bit each, from blue at the low end to red at the high end.

#include "common/Maths.h"
#include "simulation/GraphicsContext.h"

#include <algorithm>
#include <bit>

constexpr int AllWavelengths = 0x3FFFFFFF;

/// A pure colour is five neighbouring wavelengths, which leaves this many positions for it.
constexpr int BandCount = 26;

constexpr int WavelengthBand(int position)
{
    return 0x1F << position;
}

/// The pure colour that a filter or a glow gives light: one position further for every 1 / `perKelvin` above 273 K.
constexpr int WavelengthsAt(float kelvin, float perKelvin)
{
    return WavelengthBand(std::clamp(ToInt((kelvin - 273) * perKelvin), 0, BandCount - 1));
}

constexpr int FilterWavelengths(float kelvin)
{
    return WavelengthsAt(kelvin, 0.025f);
}

/// Each channel counts the wavelengths in a window of twelve; the windows overlap. The brightness is evened out.
constexpr void SetWavelengthColour(ParticleLook& look, int wavelengths)
{
    const auto count = [wavelengths](int first) { return std::popcount(unsigned(wavelengths) >> first & 0xFFF); };
    const int red = count(18), green = count(9), blue = count(0);
    const int scale = 624 / (red + green + blue + 1);
    look.SetColour(red * scale, green * scale, blue * scale);
}
