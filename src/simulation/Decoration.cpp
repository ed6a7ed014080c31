// Painting colours onto particles.

#include "simulation/Shapes.h"
#include "simulation/Simulation.h"

namespace {

// This is 1/255, so that a byte of 255 becomes about 1.
constexpr float PerByte = 0.003921569f;

/// Alpha, red, green and blue, as fractions of 1.
using Channels = std::array<float, 4>;
// Places in Channels, in the order in which Pack shifts them out: alpha ends in the top byte.
// Loops from Red to Blue pass over green at 2.
constexpr int Alpha = 0, Red = 1, Blue = 3;

Channels Fractions(int alpha, int red, int green, int blue)
{
    return {float(alpha) * PerByte, float(red) * PerByte, float(green) * PerByte, float(blue) * PerByte};
}

Channels Unpack(unsigned colour)
{
    return Fractions(colour >> 24, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
}

unsigned Pack(const Channels& channels)
{
    unsigned colour = 0;
    // The clamp matters because Tint can push a channel above 1 or below 0, and the excess would
    // otherwise spill into the neighbouring byte.
    for (const float channel : channels)
        colour = colour << 8 | std::clamp(ToInt(channel * 255 + 0.5f), 0, 255);
    return colour;
}

/// Nudges the colour channels by a hundredth of the paint; the alpha stays.
unsigned Tint(unsigned old, const Channels& paint, int mode)
{
    // At full alpha and a paint channel of 255 the amount is 0.01, or 2.55 of 255 levels: adding
    // takes an old red of 100 to 103. Multiplying leaves a channel of 0 at 0.
    const float strength = paint[Alpha] * 0.01f;
    Channels channels = Unpack(old);
    for (int c = Red; c <= Blue; c++) {
        const float amount = paint[c] * strength;
        switch (mode) {
        case DECO_ADD: channels[c] += amount; break;
        case DECO_SUBTRACT: channels[c] -= amount; break;
        case DECO_MULTIPLY: channels[c] *= 1 + amount; break;
        case DECO_DIVIDE: channels[c] /= 1 + amount; break;
        }
    }
    return Pack(channels);
}

/// The mean of the decorations on a ring around the pixel.
unsigned Smudge(const Simulation& sim, int x, int y, unsigned old)
{
    // Twelve pixels of the 5 by 5 border, without the four straight above, below, left and right.
    // The pixel itself and its direct neighbours are not read.
    constexpr std::pair<int, int> ring[] = {{-2, -2}, {-2, -1}, {-2, 1}, {-2, 2}, {-1, -2}, {-1, 2},
                                            {1, -2},  {1, 2},   {2, -2}, {2, -1}, {2, 1},   {2, 2}};
    Channels mean{};
    int count = 0;
    for (const auto& [dx, dy] : ring) {
        const MapCell cell = sim.MatterAt(x + dx, y + dy);
        if (!cell || !sim.parts[cell.Index()].dcolour)
            continue;
        const Channels neighbour = Unpack(sim.parts[cell.Index()].dcolour);
        for (int c = Alpha; c <= Blue; c++)
            mean[c] += neighbour[c];
        count++;
    }
    // Only decorated matter was counted, so bare particles do not dilute the mean. With none found
    // the old colour stays, which also avoids a division by zero.
    if (!count)
        return old;

    for (float& channel : mean)
        channel /= float(count);
    // The colour thins out as it is spread onto bare particles.
    if (!old)
        mean[Alpha] -= 0.011764706f;
    // On a bare particle the alpha has just lost about three levels of 255; if that took it below
    // 0, Pack makes it 0.
    return Pack(mean);
}

} // namespace

// The colour belongs to the particle, so an empty pixel takes no paint. Clearing stores 0, which
// Smudge reads as undecorated.
void Simulation::DecoPoint(int x, int y, const Decoration& decoration)
{
    const MapCell cell = MatterOrEnergyAt(x, y);
    if (!cell)
        return;
    unsigned& colour = parts[cell.Index()].dcolour;
    const Channels paint = Fractions(decoration.alpha, decoration.red, decoration.green, decoration.blue);
    switch (decoration.mode) {
    case DECO_DRAW: colour = Pack(paint); break;
    case DECO_ADD:
    case DECO_SUBTRACT:
    case DECO_MULTIPLY:
    case DECO_DIVIDE: colour = Tint(colour, paint, decoration.mode); break;
    case DECO_SMUDGE: colour = Smudge(*this, x, y, colour); break;
    case DECO_CLEAR: colour = 0; break;
    }
}

// Each pixel is changed in place, so a smudge further on in the same pass already reads the
// colours painted before it.
void Simulation::DecoBrush(int x, int y, const Decoration& decoration, const BrushMask& brush)
{
    ForEachUnderBrush(x, y, brush, [&](int px, int py) { DecoPoint(px, py, decoration); });
}

void Simulation::DecoLine(int x1, int y1, int x2, int y2, const Decoration& decoration, const BrushMask& brush)
{
    ForEachStamp(x1, y1, x2, y2, brush, [&](int x, int y) { DecoBrush(x, y, decoration, brush); });
}

void Simulation::DecoBox(int x1, int y1, int x2, int y2, const Decoration& decoration)
{
    ForEachInBox(x1, y1, x2, y2, [&](int x, int y) { DecoPoint(x, y, decoration); });
}
