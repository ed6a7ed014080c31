#pragma once

#include "simulation/ElementIds.h"
#include "simulation/Grids.h"

#include <bit>
#include <emmintrin.h>

/// What the eight pixels around a particle hold, found with one comparison for all of them.
class Surroundings {
public:
    /// For a particle of the given type at a pixel of the inner field.
    Surroundings(const PixelGrid<MapCell>& map, int x, int y, int type) : centre(&map[y][x])
    {
        const auto row = [&](int dy) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + dy * XRES - 1)) & _mm_set1_epi32(0xFF);
        };
        types = _mm_packus_epi16(_mm_packs_epi32(row(-1), row(0)), _mm_packs_epi32(row(1), row(1)));
        other = Holding(type) ^ Ring;
    }

    int EmptyCount() const { return bitCounts[Holding(QX_NONE)]; }
    /// Those that are empty or of another type.
    int OtherCount() const { return bitCounts[other]; }
    bool AllAlike() const { return !other; }

    /// The map's entry at an offset, as it is now.
    MapCell At(int dx, int dy) const { return centre[dy * XRES + dx]; }

    /// Calls visit(number, cell) for the eight, column by column, without a loop.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        visit(0, At(-1, -1)), visit(1, At(-1, 0)), visit(2, At(-1, 1));
        visit(3, At(0, -1)), visit(4, At(0, 1));
        visit(5, At(1, -1)), visit(6, At(1, 0)), visit(7, At(1, 1));
    }

private:
    /// Which of the twelve pixels are the eight.
    static constexpr unsigned Ring = 0b0111'0101'0111;

    /// SSE2 has no instruction for this.
    static constexpr auto bitCounts = [] {
        std::array<unsigned char, Ring + 1> counts{};
        for (unsigned bits = 0; bits <= Ring; bits++)
            counts[bits] = std::popcount(bits);
        return counts;
    }();

    /// A bit for each of the eight that held the type.
    unsigned Holding(int type) const
    {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(types, _mm_set1_epi32(int(type * 0x01010101u)))) & Ring;
    }

    __m128i types; ///< of three rows of four pixels, a byte each
    const MapCell* centre;
    unsigned other;
};
