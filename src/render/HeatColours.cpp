/*
 * Looks up a temperature's colour in a table that is computed at compile time by interpolating
 * between a few samples. HeatColour gives each entry nine kelvin and holds whatever lies beyond
 * the table to its last entry.
 */
#include "render/HeatColours.h"

#include "simulation/Particle.h"

#include <algorithm>
#include <array>

namespace {

constexpr int HeatColourCount = 1024;
constexpr float ColoursPerKelvin = 1.0f / 9;

struct Sample {
    int index, red, green, blue;
};

// The indices must rise strictly from 0 to HeatColourCount - 1: a gap at either end would leave
// entries black, and a repeated index would divide by zero.
constexpr Sample samples[] = {
    {0, 43, 0, 255},    {2, 40, 4, 255},    {32, 0, 135, 255},  {64, 0, 222, 251},   {128, 0, 255, 140},
    {192, 0, 255, 25},  {256, 70, 255, 1},  {320, 142, 255, 0}, {384, 204, 251, 0},  {448, 245, 227, 0},
    {512, 255, 182, 0}, {576, 255, 123, 0}, {640, 255, 65, 0},  {704, 255, 11, 0},   {768, 255, 0, 23},
    {832, 255, 0, 76},  {896, 255, 0, 126}, {960, 255, 0, 177}, {1023, 255, 0, 212},
};

/// Straight lines through the samples, rounded to the nearest.
constexpr auto heatColours = [] {
    std::array<Pixel, HeatColourCount> colours{};
    for (std::size_t next = 1; next < std::size(samples); next++) {
        const Sample from = samples[next - 1], to = samples[next];
        const int length = to.index - from.index;
        for (int step = 0; step <= length; step++) {
            // Halfway from index 2 to 32, green is (4 * 15 + 135 * 15 + 15) / 30 = 70, rounded
            // from 69.5.
            const auto mix = [=](int a, int b) { return (a * (length - step) + b * step + length / 2) / length; };
            colours[from.index + step] =
                MakePixel(mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue));
        }
    }
    return colours;
}();

} // namespace

Pixel HeatColour(float kelvin)
{
    return heatColours[std::min(ToInt(ClampTemperature(kelvin) * ColoursPerKelvin), HeatColourCount - 1)];
}
