/*
 * Resizes a picture with a windowed sinc filter, applied to one axis at a time. TapsFor works out
 * which source samples make up a target row or column and with what weights. For each target row,
 * the source rows are first mixed into one row of floats at source width, and that row is then
 * filtered across into pixels. Rounding and limiting wait until the end, so the first pass loses
 * no overshoot.
 */
#include "common/Maths.h"
#include "graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <numbers>

namespace {

constexpr double LanczosLobes = 12;

/// Narrows the filter, which keeps single particles visible in a thumbnail.
constexpr double FilterScale = 0.75;

double Sinc(double x)
{
    // The quotient is undefined at 0, where its limit is 1.
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

double Lanczos(double x)
{
    return std::abs(x) < LanczosLobes ? Sinc(x) * Sinc(x / LanczosLobes) : 0;
}

/// The source samples that make up one target sample, along one axis.
struct Taps {
    int first;
    std::vector<float> weights; ///< of `first` and those after it; their sum is 1
};

Taps TapsFor(int target, int sourceSize, int targetSize)
{
    const double ratio = double(sourceSize) / targetSize;
    // Maps the middle of the target pixel, not its edge: at half size, target 0 is centred on 0.5,
    // between source samples 0 and 1.
    const double centre = (target + 0.5) * ratio - 0.5;
    // Shrinking widens the filter with the ratio, so that no source samples are skipped. At ratio
    // 4 a lobe is 3 samples wide and the filter reaches 36 to each side. Enlarging keeps the width
    // at 0.75.
    const double lobeWidth = std::max(ratio, 1.0) * FilterScale;
    const int from = ToInt(std::floor(centre - LanczosLobes * lobeWidth));
    const int to = ToInt(std::ceil(centre + LanczosLobes * lobeWidth));

    // Samples beyond an edge repeat the edge's.
    const int first = std::max(from, 0), last = std::min(to, sourceSize - 1);
    std::vector<double> weights(last - first + 1);
    double sum = 0;
    for (int source = from; source < to; source++) {
        const double weight = Lanczos((source - centre) / lobeWidth);
        // Clamping adds the weight of a sample beyond the edge to the edge sample, so the filters
        // can index the image unchecked.
        weights[std::clamp(source, first, last) - first] += weight;
        sum += weight;
    }

    Taps taps{first, {}};
    taps.weights.reserve(weights.size());
    for (double weight : weights)
        taps.weights.push_back(float(weight / sum));
    return taps;
}

/// One row of channel values from 0 to 255, not yet rounded or limited.
struct FloatRow {
    std::vector<float> red, green, blue;
};

/// Mixes source rows into one that is as wide as they are.
void FilterVertically(const Surface& image, const Taps& taps, FloatRow& row)
{
    const int width = image.width;
    // The caller reuses the row, so the sums of the previous one must be cleared.
    for (std::vector<float>* channel : {&row.red, &row.green, &row.blue})
        channel->assign(width, 0);
    int y = taps.first;
    for (const float weight : taps.weights) {
        const Pixel* source = &image.At(0, y++);
        for (int x = 0; x < width; x++) {
            row.red[x] += weight * float(RedOf(source[x]));
            row.green[x] += weight * float(GreenOf(source[x]));
            row.blue[x] += weight * float(BlueOf(source[x]));
        }
    }
}

Pixel FilterHorizontally(const FloatRow& row, const Taps& taps)
{
    float red = 0, green = 0, blue = 0;
    int x = taps.first;
    for (const float weight : taps.weights) {
        red += weight * row.red[x];
        green += weight * row.green[x];
        blue += weight * row.blue[x];
        x++;
    }
    // The filter has negative lobes, so values next to a sharp edge can fall below 0 or exceed
    // 255. MakePixel would wrap them without the clamp.
    const auto toByte = [](float value) { return std::clamp(ToInt(value + 0.5f), 0, 255); };
    return MakePixel(toByte(red), toByte(green), toByte(blue));
}

PixelBuffer Resample(const Surface& image, int width, int height)
{
    PixelBuffer result(width, height);
    std::vector<Taps> columnTaps;
    // The column weights are the same for every row, so they are computed once.
    for (int x = 0; x < width; x++)
        columnTaps.push_back(TapsFor(x, image.width, width));

    FloatRow row;
    for (int y = 0; y < height; y++) {
        FilterVertically(image, TapsFor(y, image.height, height), row);
        for (int x = 0; x < width; x++)
            result.At(x, y) = FilterHorizontally(row, columnTaps[x]);
    }
    return result;
}

} // namespace

std::optional<PixelBuffer> Graphics::ResampleImage(const Surface& image, int newWidth, int newHeight)
{
    // TapsFor divides by the target size and needs at least one source sample.
    if (std::min({image.width, image.height, newWidth, newHeight}) < 1)
        return std::nullopt;
    // A large target can exhaust memory. PixelBuffer::Resize then gets nothing and keeps its
    // picture.
    try {
        return Resample(image, newWidth, newHeight);
    } catch (const std::bad_alloc&) {
        std::puts("Out of memory!");
        return std::nullopt;
    }
}
