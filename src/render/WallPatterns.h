#pragma once

#include "graphics/Pixel.h"
#include "simulation/Tables.h"

#include <array>
#include <optional>

/// How one cell of a wall is filled, in the field and on its icon: four rows of four letters, from the top.
///   C  the wall's colour     G  its glow colour     M  mid grey     D  dark grey     K  black     .  nothing
struct WallPattern {
    std::array<const char*, 4> rows;

    /// For coordinates that are not negative; the pattern repeats.
    char LetterAt(int x, int y) const { return rows[y & 3][x & 3]; }

    std::optional<Pixel> ColourAt(int x, int y, const WallType& type) const
    {
        switch (LetterAt(x, y)) {
        case 'C': return type.colour;
        case 'G': return type.glowColour;
        case 'M': return 0x808080;
        case 'D': return 0x202020;
        case 'K': return 0x000000;
        default: return std::nullopt;
        }
    }
};

/// For a wall type of the table.
inline const WallPattern& PatternOf(int wall, bool powered)
{
    static constexpr WallPattern byDrawStyle[] = {
        {"....", "....", "....", "...."}, {"C.C.", "....", ".C.C", "...."}, {"C.C.", "....", "C.C.", "...."},
        {"CCCC", "CCCC", "CCCC", "CCCC"}, {"CGDD", "DCGD", "DDCG", "GDDC"},
    };
    static constexpr WallPattern conductive = {"CMCM", "MMMM", "CMCM", "MMMM"};
    static constexpr WallPattern shutGate = {"CCCC", "C.C.", "CCCC", "C.C."};
    static constexpr WallPattern openGate = {"....", ".C.C", "....", ".C.C"};
    static constexpr WallPattern holdingHole = {"C.C.", "....", "C.C.", "...."};
    static constexpr WallPattern releasingHole = {"KCKC", "CCCC", "KCKC", "CCCC"};

    switch (wall) {
    case WL_CONDUCTIVE: return conductive;
    case WL_EWALL: return powered ? openGate : shutGate;
    case WL_EHOLE: return powered ? releasingHole : holdingHole;
    default: return byDrawStyle[wallTypes[wall].drawStyle];
    }
}
