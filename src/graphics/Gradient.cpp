#include "common/Maths.h"
#include "graphics/Graphics.h"

#include <algorithm>

std::vector<Pixel> Graphics::GenerateGradient(std::vector<GradientStop> stops, int count)
{
    std::ranges::stable_sort(stops, {}, &GradientStop::position);

    std::vector<Pixel> gradient;
    std::size_t upperIndex = 1;
    for (int entry = 0; entry < count; entry++) {
        const float position = float(entry) * (1.0f / float(count));
        if (position > stops[upperIndex].position && upperIndex + 1 < stops.size())
            upperIndex++;
        const GradientStop lower = stops[upperIndex - 1], upper = stops[upperIndex];
        const float t = std::min((position - lower.position) / (upper.position - lower.position), 1.0f);
        const auto mix = [&](int (*channel)(Pixel)) {
            return ToInt(float(channel(upper.colour)) * t + float(channel(lower.colour)) * (1 - t));
        };
        gradient.push_back(MakePixel(mix(RedOf), mix(GreenOf), mix(BlueOf)));
    }
    return gradient;
}
