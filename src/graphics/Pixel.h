#pragma once

#include <cstdint>

/// A colour as 0x00RRGGBB. Channels and alphas outside a pixel are ints from 0 to 255.
using Pixel = std::uint32_t;

/// Takes the low byte of each channel.
constexpr Pixel MakePixel(int r, int g, int b)
{
    return Pixel(r & 0xFF) << 16 | Pixel(g & 0xFF) << 8 | Pixel(b & 0xFF);
}

constexpr int RedOf(Pixel pixel)
{
    return int(pixel >> 16 & 0xFF);
}

constexpr int GreenOf(Pixel pixel)
{
    return int(pixel >> 8 & 0xFF);
}

constexpr int BlueOf(Pixel pixel)
{
    return int(pixel & 0xFF);
}

/// `over` laid on `under`. Only alpha 255 is exact: the rest divides by 256, so that even alpha 0 darkens a little.
constexpr Pixel Blended(Pixel under, Pixel over, int alpha)
{
    if (alpha == 255)
        return over & 0xFFFFFF;
    // Red and blue share one multiplication: each product fits into the 16 bits that lie between them.
    const Pixel weight = Pixel(alpha), rest = 255 - weight;
    const Pixel redAndBlue = (over & 0xFF00FF) * weight + (under & 0xFF00FF) * rest;
    const Pixel green = (over & 0x00FF00) * weight + (under & 0x00FF00) * rest;
    return ((redAndBlue & 0xFF00FF00) | (green & 0x00FF0000)) >> 8;
}

/// `under` with light added, saturating. The channels and the alpha may exceed 255.
constexpr Pixel Added(Pixel under, int r, int g, int b, int alpha)
{
    const auto add = [alpha](int light, int old) {
        const Pixel sum = Pixel(light) * Pixel(alpha) + Pixel(old) * 255;
        return sum > 0xFFFF ? 255 : sum >> 8;
    };
    return add(r, RedOf(under)) << 16 | add(g, GreenOf(under)) << 8 | add(b, BlueOf(under));
}

/// The colour times alpha / 256.
constexpr Pixel Dimmed(int r, int g, int b, int alpha)
{
    return MakePixel(r * alpha >> 8, g * alpha >> 8, b * alpha >> 8);
}

/// A grey that shows on `under`: light on a dark pixel, dark on a light one.
constexpr Pixel Contrasting(Pixel under)
{
    return 2 * RedOf(under) + 3 * GreenOf(under) + BlueOf(under) < 512 ? 0xC0C0C0 : 0x404040;
}

/// The two colours added channel by channel, each up to 255.
constexpr Pixel SaturatedSum(Pixel a, Pixel b)
{
    // Without their top bits the channels cannot carry into each other.
    const Pixel low = (a & 0x7F7F7F) + (b & 0x7F7F7F);
    const Pixel overflow = ((a & b) | ((a | b) & low)) & 0x808080;
    return low | ((a | b) & 0x808080) | (overflow >> 7) * 0xFF;
}
