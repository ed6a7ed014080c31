/*
 * Lets two elements grow into fixed pictures of 9 x 9 pixels. GrowPatternElements first has
 * FindSeeds scan the matter map and mark the blocks that hold either element, and only then has
 * Shape redraw each marked block. One pixel anywhere in a block is enough to mark it, even where
 * the picture has a gap.
 */
#include "simulation/Patterns.h"

#include "simulation/Simulation.h"

namespace {

constexpr int Side = 9;
// Whole blocks only: what the division leaves over at the right and bottom of the field belongs to
// no block.
constexpr int BlockColumns = XRES / Side, BlockRows = YRES / Side;

struct Pattern {
    int type;
    std::array<const char*, Side> picture;
};

// clang-format off
constexpr std::array<Pattern, 2> patterns = {{
    {QX_LOVE, {"..##.##..",
               ".#..#..#.",
               "#.......#",
               "#.......#",
               ".#.....#.",
               ".#.....#.",
               "..#...#..",
               "...#.#...",
               "....#...."}},
    {QX_LOLZ, {".........",
               "#.....#..",
               "#.....#..",
               "#..##..#.",
               "#.#..#.#.",
               "#.#..#.#.",
               ".#.##..#.",
               ".#.....#.",
               ".#.....#."}},
}};
// clang-format on

/// [column][row][pattern]
using Seeds = std::array<std::array<std::array<bool, patterns.size()>, BlockRows>, BlockColumns>;

/// Notes which blocks hold which pattern element, and removes those that lie in the blocks along the edge.
Seeds FindSeeds(Simulation& sim)
{
    Seeds seeds{};
    for (int y = 0; y < YRES - CELL; y++)
        for (int x = 0; x < XRES - CELL; x++) {
            const MapCell cell = sim.pmap[y][x];
            for (std::size_t p = 0; cell && p < patterns.size(); p++) {
                if (sim.parts[cell.Index()].type != patterns[p].type)
                    continue;
                // Beyond the last whole block, x / Side or y / Side would index outside the seeds,
                // so such pixels must not reach the assignment below.
                if (x < Side || y < Side || x >= (BlockColumns - 1) * Side || y >= BlockRows * Side)
                    sim.KillPart(cell.Index());
                else
                    seeds[x / Side][y / Side][p] = true;
            }
        }
    return seeds;
}

void Shape(Simulation& sim, const Pattern& pattern, int left, int top)
{
    for (int dx = 0; dx < Side; dx++)
        for (int dy = 0; dy < Side; dy++) {
            const MapCell cell = sim.pmap[top + dy][left + dx];
            const bool wanted = pattern.picture[dy][dx] == '#';
            // Other matter stays: only empty pixels are filled, and only this pattern's own type
            // is removed, so both pictures can share a block.
            if (wanted && !cell)
                sim.CreatePart(PlaceNormally, left + dx, top + dy, pattern.type);
            else if (!wanted && cell.Type() == pattern.type)
                sim.KillPart(cell.Index());
        }
}

} // namespace

void GrowPatternElements(Simulation& sim)
{
    const Seeds seeds = FindSeeds(sim);
    // A pixel at (20, 31), for example, has marked column 2, row 3, whose block starts at (18,
    // 27).
    for (int column = 0; column < BlockColumns; column++)
        for (int row = 0; row < BlockRows; row++)
            for (std::size_t p = 0; p < patterns.size(); p++)
                if (seeds[column][row][p])
                    Shape(sim, patterns[p], column * Side, row * Side);
}
