/*
 * Turns a square picture into a brush mask of whatever size is asked for. The constructor keeps
 * the picture, padded to an odd side, and GenerateMask either copies it at its own size or samples
 * it between its pixels through Interpolate. The stored picture does not change after
 * construction, so repeated resizing loses nothing.
 */
#include "gui/game/brushes/BitmapBrush.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Threshold = 128;

} // namespace

BitmapBrush::BitmapBrush(ByteView bytes, int side) : origSize(side | 1), origBitmap(std::size_t(origSize) * origSize)
{
    // An even side leaves the last column and row empty: with side 4 the stored side is 5, and
    // byte 6, at row 1 and column 2, goes to index 7.
    for (std::size_t i = 0; i < bytes.size(); i++)
        if (bytes[i] >= Threshold)
            origBitmap[i / side * origSize + i % side] = bytes[i];
    Reshape({origSize / 2, origSize / 2});
}

void BitmapBrush::GenerateMask(BrushMask& mask) const
{
    if (mask.Width() == origSize && mask.Height() == origSize) {
        mask.bitmap = origBitmap;
        return;
    }
    const float stepX = float(origSize) / float(mask.Width()), stepY = float(origSize) / float(mask.Height());
    auto pixel = mask.bitmap.begin();
    for (int y = 0; y < mask.Height(); y++)
        for (int x = 0; x < mask.Width(); x++)
            *pixel++ = Interpolate(stepX * float(x), stepY * float(y)) > Threshold ? 255 : 0;
}

float BitmapBrush::Interpolate(float x, float y) const
{
    // The far neighbour is the pixel that the point reaches one step on, which rounding can put two pixels away.
    struct Span {
        int near, far;
        float at;

        explicit Span(float at, int side)
            : near(int(std::floor(at))), far(std::min(int(std::floor(at + 1.0f)), side - 1)), at(at)
        {}

        float Mix(float from, float to) const
        {
            // At the last pixel both neighbours are the same, and the division would be by zero.
            // Otherwise 2.25, between 100 at 2 and 200 at 3, gives 125.
            return far == near ? from : from + (to - from) / float(far - near) * (at - float(near));
        }
    };
    const Span column(x, origSize), row(y, origSize);
    const auto alongRow = [&](int r) {
        const std::uint8_t* values = &origBitmap[std::size_t(r) * origSize];
        return column.Mix(values[column.near], values[column.far]);
    };
    return row.Mix(alongRow(row.near), alongRow(row.far));
}
