/*
 * Copies pictures onto a surface, clipped to its edges: plain pixels are laid over what is there,
 * and RGBA bytes are added to it as light.
 */
#include "common/Maths.h"
#include "graphics/Clip.h"
#include "graphics/Surface.h"

void Surface::DrawImage(const Pixel* image, int x, int y, int w, int h, int a)
{
    const Interval columns = Clip(x, w, width), rows = Clip(y, h, height);
    if (!image || columns.Size() == 0)
        return;
    for (int row = rows.begin; row < rows.end; row++) {
        // Skips the clipped part of the source: with x = -2, y = -1 and w = 10, the first pixel
        // taken is 1 * 10 + 2 = 12.
        const Pixel* source = image + Wide(row - y) * w + (columns.begin - x);
        Pixel* target = &At(columns.begin, row);
        if (a >= 255)
            std::copy_n(source, columns.Size(), target);
        else
            std::transform(target, target + columns.Size(), source, target,
                           [a](Pixel under, Pixel over) { return Blended(under, over, a); });
    }
}

void Surface::DrawRGBAImage(ByteView image, int x, int y, float alphaScale)
{
    constexpr std::size_t HeaderSize = 2, PixelSize = 4;
    if (image.size() < HeaderSize)
        return;
    const int w = image[0], h = image[1];
    // The pixel loop does not check its offsets, so data shorter than its two size bytes promise
    // is dropped whole.
    if (image.size() < HeaderSize + PixelSize * w * h)
        return;

    const Interval columns = Clip(x, w, width), rows = Clip(y, h, height);
    for (int row = rows.begin; row < rows.end; row++)
        for (int column = columns.begin; column < columns.end; column++) {
            const ByteView rgba = image.subspan(HeaderSize + PixelSize * ((row - y) * w + (column - x)));
            At(column, row) = Added(At(column, row), rgba[0], rgba[1], rgba[2], ToInt(rgba[3] * alphaScale));
        }
}
