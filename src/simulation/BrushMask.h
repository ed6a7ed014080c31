#pragma once

#include <vector>

/// The pixels that a brush covers around its centre.
struct BrushMask {
    /// A full rectangle. The radii are not negative.
    explicit BrushMask(int radiusX = 0, int radiusY = 0)
        : radiusX(radiusX), radiusY(radiusY), bitmap(std::size_t(Width()) * Height(), 255)
    {}

    int Width() const { return 2 * radiusX + 1; }
    int Height() const { return 2 * radiusY + 1; }
    bool Covers(int column, int row) const { return bitmap[std::size_t(row) * Width() + column]; }

    int radiusX, radiusY;
    std::vector<unsigned char> bitmap; ///< row after row; not 0 where the brush covers
};
