#pragma once

#include "graphics/Surface.h"
#include "simulation/Grids.h"

#include <array>
#include <cstdint>

/// The soft light of flames, gases and powered walls: one colour per cell, which is fed while a frame is drawn,
/// shines on the pixels around its cell, and then spreads and fades.
class FireLight {
public:
    /// A cell shines on its own pixels and on those of the eight cells around it.
    static constexpr int KernelSize = 3 * CELL;

    FireLight() { BuildKernel(1); }

    void BuildKernel(float intensity);
    void Clear() { Zero(cells); }

    // For a cell of the grid, with channels and alphas from 0 to 255.

    Pixel At(int cellX, int cellY) const
    {
        const Light light = cells[cellY + 1][cellX + 1];
        return MakePixel(light[0], light[1], light[2]);
    }

    void Blend(int cellX, int cellY, int r, int g, int b, int alpha)
    {
        Light& cell = Feed(cellX, cellY);
        cell = (MakeLight(r, g, b) * Channel(alpha) + cell * Channel(255 - alpha)) >> 8;
    }

    /// Adds `share` 256ths of the colour, saturating.
    void Add(int cellX, int cellY, int r, int g, int b, int share = 256)
    {
        Light& cell = Feed(cellX, cellY);
        const Light sum = cell + (MakeLight(r, g, b) * Channel(share) >> 8);
        cell = sum < 255 ? sum : 255;
    }

    /// Adds the light to a surface of the screen's size.
    void Shine(Surface screen) const;
    /// One frame of spreading and fading.
    void Fade();

private:
    using Channel = std::uint16_t;
    /// Red, green, blue and an unused channel, which the compiler works on at once. There is room for a product.
    using Light = Channel __attribute__((vector_size(4 * sizeof(Channel))));

    static Light MakeLight(int r, int g, int b) { return Light{Channel(r), Channel(g), Channel(b), 0}; }

    Light& Feed(int cellX, int cellY)
    {
        dark = false;
        return cells[cellY + 1][cellX + 1];
    }

    void ShineClipped(Surface screen, int left, int top, Pixel colour) const;
    void ShineByRows(Surface screen, int left, int top, Pixel colour) const;

    /// With a border that stays dark, so that every cell has eight neighbours.
    Light cells[YCELLS + 2][XCELLS + 2]{};
    bool dark = true; ///< no cell holds any light, so there is nothing to do

    /// The alpha with which a cell shines on each pixel, repeated for every byte of the pixel.
    std::array<std::array<Channel, KernelSize * sizeof(Pixel)>, KernelSize> kernel;
    bool overbright; ///< some alpha exceeds 255, so that its product with a channel may not fit a Channel
};
