#include "common/ColourSpace.h"

#include "common/Maths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PerByte = 0.003921569f;           // 1 / 255
constexpr float SextantsPerDegree = 0.016666668f; // 1 / 60

int ToChannel(float fraction)
{
    return ToInt(fraction * 255.0);
}

} // namespace

void HsvToRgb(int h, int s, int v, int* r, int* g, int* b)
{
    const float sextant = float(h) * SextantsPerDegree;
    const float value = float(v) * PerByte;
    const float chroma = float(s) * PerByte * value;
    const float second = float(chroma * (1 - std::fabs(std::fmod(static_cast<long double>(sextant), 2.0L) - 1)));

    const auto set = [&](float red, float green, float blue) {
        *r = ToChannel(red);
        *g = ToChannel(green);
        *b = ToChannel(blue);
    };
    if (sextant < 1)
        set(chroma, second, 0);
    else if (sextant < 2)
        set(second, chroma, 0);
    else if (sextant < 3)
        set(0, chroma, second);
    else if (sextant < 4)
        set(0, second, chroma);
    else if (sextant < 5)
        set(second, 0, chroma);
    else if (sextant < 6)
        set(chroma, 0, second);

    const int grey = ToChannel(value - chroma);
    *r += grey;
    *g += grey;
    *b += grey;
}

void RgbToHsv(int r, int g, int b, int* h, int* s, int* v)
{
    const float red = float(r) * PerByte, green = float(g) * PerByte, blue = float(b) * PerByte;
    const auto [min, max] = std::minmax({red, green, blue});
    *v = ToChannel(max);
    if (min == max) {
        *h = *s = 0;
        return;
    }

    // The hue lies within a sextant of the colour opposite the weakest channel.
    const float lean = red == min ? green - blue : blue == min ? red - green : blue - red;
    const float opposite = red == min ? 3 : blue == min ? 1 : 5;
    *h = ToInt((lean / (min - max) + opposite) * 60.0);
    *s = ToChannel((max - min) / max);
}
