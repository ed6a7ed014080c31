#pragma once

#include "graphics/Surface.h"

#include <vector>

/// A picture that owns its pixels. Copies are deep.
class PixelBuffer : public Surface {
public:
    /// Stands in Resize for the side that follows from the other one and the aspect ratio.
    static constexpr int Proportional = -1;

    PixelBuffer() = default;

    /// Black. A negative side counts as 0.
    PixelBuffer(int width, int height);

    /// Copies width x height pixels.
    PixelBuffer(const Pixel* source, int width, int height);

    PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.pixels, other.width, other.height) {}
    PixelBuffer(PixelBuffer&& other) noexcept { Swap(other); }
    PixelBuffer& operator=(PixelBuffer other) noexcept
    {
        Swap(other);
        return *this;
    }

    bool operator==(const PixelBuffer& other) const;

    /// Scales the picture: smoothly with `resample`, otherwise by taking the nearest pixel. With `keepAspect` it
    /// becomes as large as fits into the given size. An empty picture, or a size without pixels, changes nothing.
    void Resize(int newWidth, int newHeight, bool resample = false, bool keepAspect = false);

private:
    void Swap(PixelBuffer& other) noexcept;

    std::vector<Pixel> storage;
};
