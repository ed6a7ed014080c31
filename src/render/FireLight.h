#pragma once

#include "graphics/Surface.h"
#include "simulation/Grids.h"

#include <algorithm>
#include <array>
#include <cstdint>

/// The soft light of flames, gases and powered walls: one colour per cell, which is fed while a frame is drawn,
/// shines on the pixels around its cell, and then spreads and fades.
class FireLight {
public:
    /// A cell shines on its own pixels and on those of the eight cells around it.
    static constexpr int KernelSize = 3 * CELL;
    using Kernel = std::array<std::array<int, KernelSize>, KernelSize>;

    FireLight() { BuildKernel(1); }

    void BuildKernel(float intensity);
    /// The alpha with which a cell shines on each pixel.
    const Kernel& Alphas() const { return kernel; }

    void Clear() { Zero(cells); }

    // For a cell of the grid.

    Pixel At(int cellX, int cellY) const { return cells[cellY + 1][cellX + 1]; }
    /// `alpha` is below 255.
    void Blend(int cellX, int cellY, Pixel colour, int alpha)
    {
        Pixel& cell = cells[cellY + 1][cellX + 1];
        cell = Blended(cell, colour, alpha);
    }
    /// Saturates.
    void Add(int cellX, int cellY, Pixel light)
    {
        Pixel& cell = cells[cellY + 1][cellX + 1];
        cell = SaturatedSum(cell, light);
    }

    /// Adds the light to a surface of the screen's size, and lets it fade by one frame.
    void ShineAndFade(Surface& screen);
    /// The same for a frame that nobody will see.
    void Fade();

private:
    /// With a border that stays dark, so that every cell has eight neighbours.
    std::array<std::array<Pixel, XCELLS + 2>, YCELLS + 2> cells{};
    Kernel kernel;
};
