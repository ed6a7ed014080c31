#pragma once

#include "common/Dimensions.h"

#include <array>
#include <cstring>
#include <type_traits>

/// One value per pixel of the field, indexed [y][x].
template <typename T>
using PixelGrid = std::array<std::array<T, XRES>, YRES>;

/// One value per cell of 4 x 4 pixels, indexed [y / CELL][x / CELL].
template <typename T>
using CellGrid = std::array<std::array<T, XCELLS>, YCELLS>;

/// A grid as one row after another, so that one offset serves several grids.
template <typename Grid>
auto* Flat(Grid& grid)
{
    return reinterpret_cast<decltype(grid[0].data())>(&grid);
}

/// Sets a grid or array of plain values to zero, without building a temporary of its size.
template <typename Plain>
void Zero(Plain& plain)
{
    static_assert(std::is_trivially_copyable_v<Plain>);
    std::memset(static_cast<void*>(&plain), 0, sizeof plain);
}

/// Particles live at least one cell away from the field's edge, so their neighbours need no bounds test.
constexpr bool InInnerField(int x, int y)
{
    return unsigned(x - CELL) < unsigned(XRES - 2 * CELL) && unsigned(y - CELL) < unsigned(YRES - 2 * CELL);
}

/// What a particle map holds for one pixel: a particle's slot and its type when it was entered, or nothing.
class MapCell {
public:
    constexpr MapCell() = default;
    constexpr MapCell(int index, int type) : bits(unsigned(index) << 8 | (type & 0xFF)) {}

    /// 0 to 255; 0 for an empty pixel.
    constexpr int Type() const { return bits & 0xFF; }
    /// Always a valid slot; 0 for an empty pixel.
    constexpr int Index() const { return int(bits >> 8); }
    constexpr explicit operator bool() const { return bits != 0; }

    bool operator==(const MapCell&) const = default;

private:
    unsigned bits = 0;
};
