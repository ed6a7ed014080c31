#include "gui/game/brushes/BitmapBrush.h"

#include <algorithm>

namespace {

constexpr int Threshold = 128;

} // namespace

BitmapBrush::BitmapBrush(ByteView bytes, int side) : origSize(side | 1), origBitmap(std::size_t(origSize) * origSize)
{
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
    const int left = int(x), right = std::min(left + 1, origSize - 1);
    const int top = int(y), bottom = std::min(top + 1, origSize - 1);
    const auto mix = [](float from, float to, float share) { return from + (to - from) * share; };
    const auto alongRow = [&](int row) {
        const std::uint8_t* values = &origBitmap[std::size_t(row) * origSize];
        return mix(values[left], values[right], x - float(left));
    };
    return mix(alongRow(top), alongRow(bottom), y - float(top));
}
