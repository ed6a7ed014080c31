#pragma once

/// The weighted sum of two decorations, channel by channel and rounded down. The shares add up to 1 at most.
constexpr unsigned MixPaint(unsigned first, float firstShare, unsigned second, float secondShare)
{
    unsigned mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float channel = float(first >> shift & 0xFF) * firstShare + float(second >> shift & 0xFF) * secondShare;
        mixed |= unsigned(channel) << shift;
    }
    return mixed;
}
