#pragma once

#include "gui/toolkit/Point.h"

/// Places tiles of one size in rows, each filled from left to right.
struct TileGrid {
    ui::Point origin; ///< the position of the first tile
    ui::Point pitch;  ///< from one tile to the next, and from one row to the next
    int gap;          ///< the part of the pitch that stays free
    int columns;

    constexpr ui::Point TileSize() const { return pitch - ui::Point(gap, gap); }

    constexpr ui::Point PositionOf(int index) const
    {
        return origin + ui::Point(index % columns * pitch.x, index / columns * pitch.y);
    }
};
