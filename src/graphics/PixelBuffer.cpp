/*
 * Implements a surface that owns its pixels in a vector, and its scaling. The base class works
 * through a raw pointer into that vector, so constructors and Swap keep the two together. Resize
 * settles the final size first, then builds a new picture and moves it in.
 */
#include "graphics/PixelBuffer.h"

#include "common/Maths.h"
#include "graphics/Clip.h"
#include "graphics/Graphics.h"

namespace {

/// The length of `side` when the picture's other side goes from `oldOther` to `newOther`.
int ScaledSide(int side, int oldOther, int newOther)
{
    // At least 1, so that a very flat picture keeps a row.
    return std::max(1, ToInt(float(newOther) / float(oldOther) * float(side)));
}

PixelBuffer NearestPixels(const Surface& image, int width, int height)
{
    PixelBuffer result(width, height);
    for (int y = 0; y < height; y++) {
        // Rounds down and stays below the source height: from 100 rows to 30, row 29 reads row 96.
        const int row = int(Wide(y) * image.height / height);
        for (int x = 0; x < width; x++)
            result.At(x, y) = image.At(int(Wide(x) * image.width / width), row);
    }
    return result;
}

} // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : Surface(nullptr, std::max(width, 0), std::max(height, 0)),
      storage(std::size_t(this->width) * std::size_t(this->height))
{
    pixels = storage.data();
}

PixelBuffer::PixelBuffer(const Pixel* source, int width, int height) : PixelBuffer(width, height)
{
    std::copy_n(source, storage.size(), pixels);
}

bool PixelBuffer::operator==(const PixelBuffer& other) const
{
    return width == other.width && height == other.height && storage == other.storage;
}

void PixelBuffer::Resize(int newWidth, int newHeight, bool resample, bool keepAspect)
{
    const auto usable = [](int side) { return side >= 1 || side == Proportional; };
    // A maximum of Proportional means that both sides are, which leaves nothing to derive a size
    // from.
    if (storage.empty() || !usable(newWidth) || !usable(newHeight) || std::max(newWidth, newHeight) == Proportional)
        return;

    // Frees the side that would be too long: 200 x 100 into 50 x 50 keeps the width, and the
    // height becomes 25.
    if (keepAspect && newWidth != Proportional && newHeight != Proportional)
        (Wide(newHeight) * width < Wide(newWidth) * height ? newWidth : newHeight) = Proportional;
    if (newHeight == Proportional)
        newHeight = ScaledSide(height, width, newWidth);
    else if (newWidth == Proportional)
        newWidth = ScaledSide(width, height, newHeight);

    if (!resample)
        *this = NearestPixels(*this, newWidth, newHeight);
    else if (auto resampled = Graphics::ResampleImage(*this, newWidth, newHeight))
        *this = std::move(*resampled);
}

void PixelBuffer::Swap(PixelBuffer& other) noexcept
{
    // Swapping vectors does not move their elements, so each pointer stays valid beside its own
    // storage.
    std::swap<Surface>(*this, other);
    storage.swap(other.storage);
}
