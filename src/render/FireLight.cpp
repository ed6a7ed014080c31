/*
 * Spreads a grid of cell colours over the screen as soft light and lets it decay. BuildKernel
 * works out how strongly a cell lights each pixel around it, Shine adds the cells to the picture
 * with those weights, and Fade then mixes each cell with its neighbours and dims it. The `dark`
 * flag, cleared by Feed and set by Fade once nothing is left, lets Shine and Fade skip an empty
 * grid.
 */
#include "render/FireLight.h"

#include "common/Maths.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

void FireLight::BuildKernel(float intensity)
{
    // Every pixel of the cell contributes the same bell curve.
    constexpr int BellSize = 2 * CELL;
    float sums[KernelSize][KernelSize] = {};
    for (int row = 0; row < BellSize; row++)
        for (int column = 0; column < BellSize; column++) {
            // The bell peaks at (CELL, CELL), so adding `down` and `across` centres it on one
            // pixel of the middle cell. With four pixels to a cell, the indices below run from 0
            // to 10, and the kernel's last row and column stay 0.
            const int squaredDistance = (row - CELL) * (row - CELL) + (column - CELL) * (column - CELL);
            const float bell = std::exp(-0.1f * float(squaredDistance));
            for (int down = 0; down < CELL; down++)
                for (int across = 0; across < CELL; across++)
                    sums[row + down][column + across] += bell;
        }

    const float scale = intensity * 255 / (CELL * CELL);
    overbright = false;
    for (int row = 0; row < KernelSize; row++)
        for (int column = 0; column < KernelSize; column++) {
            const int alpha = std::clamp(ToInt(sums[row][column] * scale), 0, 0xFFFF);
            // Four equal alphas per pixel let one 128-bit load cover two pixels.
            std::fill_n(&kernel[row][column * sizeof(Pixel)], sizeof(Pixel), alpha);
            overbright |= alpha > 255;
        }
}

void FireLight::Shine(Surface screen) const
{
    if (dark)
        return;
    for (int cellY = 0; cellY < YCELLS; cellY++)
        for (int cellX = 0; cellX < XCELLS; cellX++) {
            const Pixel colour = At(cellX, cellY);
            if (!colour)
                continue;
            const int left = (cellX - 1) * CELL, top = (cellY - 1) * CELL;
            // The rows are written without clipping, so the surface must reach at least CELL
            // pixels past the grid on the right and at the bottom. Alphas above 255 would overflow
            // the 16-bit products there.
            if (left < 0 || top < 0 || overbright)
                ShineClipped(screen, left, top, colour);
            else
                ShineByRows(screen, left, top, colour);
        }
}

void FireLight::ShineClipped(Surface screen, int left, int top, Pixel colour) const
{
    for (int row = 0; row < KernelSize; row++)
        for (int column = 0; column < KernelSize; column++)
            screen.AddPixel(left + column, top + row, RedOf(colour), GreenOf(colour), BlueOf(colour),
                            kernel[row][column * sizeof(Pixel)]);
}

/// The same arithmetic as AddPixel, four pixels at a time and with 16 bits for each of their bytes.
void FireLight::ShineByRows(Surface screen, int left, int top, Pixel colour) const
{
    const __m128i zero = _mm_setzero_si128(), light = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    const auto lit = [light](__m128i twoPixels, const Channel* alphas) {
        const __m128i added = _mm_mullo_epi16(light, _mm_loadu_si128(reinterpret_cast<const __m128i*>(alphas)));
        // Both products are at most 255 * 255 = 65025, and their sum saturates at 65535, which
        // gives 255. For a pixel byte of 100, light of 200 and alpha 128: (25500 + 25600) >> 8 =
        // 199.
        return _mm_srli_epi16(_mm_adds_epu16(_mm_mullo_epi16(twoPixels, _mm_set1_epi16(255)), added), 8);
    };

    for (int row = 0; row < KernelSize; row++) {
        Pixel* const pixels = &screen.At(left, top + row);
#pragma GCC unroll 3
        for (int column = 0; column < KernelSize; column += 4) {
            auto* const place = reinterpret_cast<__m128i*>(pixels + column);
            const __m128i four = _mm_loadu_si128(place);
            const __m128i first = lit(_mm_unpacklo_epi8(four, zero), &kernel[row][column * sizeof(Pixel)]);
            const __m128i second = lit(_mm_unpackhi_epi8(four, zero), &kernel[row][(column + 2) * sizeof(Pixel)]);
            _mm_storeu_si128(place, _mm_packus_epi16(first, second));
        }
    }
}

void FireLight::Fade()
{
    constexpr Channel Loss = 4;
    if (dark)
        return;

    Light any{};
    // In place: the cells above and to the left already count with their new values.
    for (int y = 1; y <= YCELLS; y++) {
        const Light *above = cells[y - 1], *below = cells[y + 1];
        Light* const row = cells[y];
        for (int x = 1; x <= XCELLS; x++) {
            const Light around = above[x - 1] + above[x] + above[x + 1] + below[x - 1] + below[x] + below[x + 1] +
                                 row[x + 1] + row[x - 1];
            // The cell weighs 8 sixteenths and each neighbour one; sixteen times 255 still fits 16
            // bits. A lone cell of 200 becomes 1600 >> 4 = 100, and 96 after the loss.
            const Light mean = (row[x] * 8 + around) >> 4;
            // Raising to Loss first keeps the unsigned subtraction from wrapping: a mean of 3
            // becomes 0.
            row[x] = (mean > Loss ? mean : Loss) - Loss;
            any |= row[x];
        }
    }
    dark = !(any[0] | any[1] | any[2]);
}
