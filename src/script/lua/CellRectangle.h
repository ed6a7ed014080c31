#pragma once

#include "script/lua/Values.h"
#include "simulation/Grids.h"

#include <algorithm>
#include <cstdint>

namespace lua {

/// The part of a rectangle of cells that lies in the grid.
class CellRectangle {
public:
    CellRectangle(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
        : left(Clip(x, XCELLS)), right(Clip(x + width, XCELLS)), top(Clip(y, YCELLS)), bottom(Clip(y + height, YCELLS))
    {}

    /// Takes the absolute values of all four, and moves a corner beyond the grid onto its last column or row.
    static CellRectangle Folded(int x, int y, int width, int height)
    {
        return {Clip(Absolute(x), XCELLS - 1), Clip(Absolute(y), YCELLS - 1), Absolute(width), Absolute(height)};
    }

    template <class Value>
    void Fill(CellGrid<Value>& grid, std::type_identity_t<Value> value) const
    {
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                grid[y][x] = value;
    }

private:
    static int Clip(std::int64_t value, int limit) { return int(std::clamp<std::int64_t>(value, 0, limit)); }

    int left, right, top, bottom; ///< the right and the bottom are excluded
};

} // namespace lua
