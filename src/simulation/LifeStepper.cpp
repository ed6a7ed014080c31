#include "simulation/LifeStepper.h"

#include "simulation/Simulation.h"

namespace {

constexpr int Left = CELL, Right = XRES - CELL - 1;
constexpr int Top = CELL, Bottom = YRES - CELL - 1;

} // namespace

void LifeStepper::StepLifeRules()
{
    NoteLiveCells();
    WrapEdges();

    for (int y = Top; y <= Bottom; y++) {
        const Row live = LiveCellsAround(y);
        for (int x = Left; x <= Right; x++) {
            const MapCell cell = sim.pmap[y][x];
            if (cell.Type() == QX_LIFE)
                ConsiderDeath(cell.Index(), live[x]);
            else if (!cell && birthCounts >> live[x] & 1)
                ConsiderBirth(x, y, live[x]);
        }
    }
}

/// Also fades the dying cells, which count for nobody, and removes those of no known variant.
void LifeStepper::NoteLiveCells()
{
    birthCounts = 0;
    for (int y = Top; y <= Bottom; y++)
        for (int x = Left; x <= Right; x++) {
            lifeMap[y][x] = 0;
            const MapCell cell = sim.pmap[y][x];
            if (cell.Type() != QX_LIFE)
                continue;
            Particle& part = sim.parts[cell.Index()];
            if (!IsLifeType(part.ctype)) {
                sim.KillPart(cell.Index());
            } else if (const LifeRule& rule = lifeTypes[part.ctype].rule; part.tmp == rule.AliveState()) {
                lifeMap[y][x] = part.ctype + 1;
                birthCounts |= rule.born;
            } else {
                part.tmp--;
            }
        }
}

void LifeStepper::WrapEdges()
{
    for (int y = Top; y <= Bottom; y++) {
        lifeMap[y][Left - 1] = lifeMap[y][Right];
        lifeMap[y][Right + 1] = lifeMap[y][Left];
    }
    lifeMap[Top - 1] = lifeMap[Bottom];
    lifeMap[Bottom + 1] = lifeMap[Top];
}

/// For each pixel of a row, in its block of 3 x 3; so a live cell counts itself.
LifeStepper::Row LifeStepper::LiveCellsAround(int y) const
{
    Row columns, blocks{};
    for (int x = 0; x < XRES; x++)
        columns[x] = (lifeMap[y - 1][x] != 0) + (lifeMap[y][x] != 0) + (lifeMap[y + 1][x] != 0);
    for (int x = Left; x <= Right; x++)
        blocks[x] = columns[x - 1] + columns[x] + columns[x + 1];
    return blocks;
}

void LifeStepper::ConsiderDeath(int i, int liveInBlock)
{
    Particle& part = sim.parts[i];
    const LifeRule& rule = lifeTypes[part.ctype].rule;
    if (liveInBlock && part.tmp == rule.AliveState() && !rule.Survives(liveInBlock - 1))
        part.tmp--;
    if (part.tmp <= 0)
        sim.KillPart(i);
}

/// A variant is born when its rule says so and it makes up at least half of the neighbours; the lowest one wins.
void LifeStepper::ConsiderBirth(int x, int y, int neighbours)
{
    std::array<unsigned char, 9> block;
    for (int row = 0; row < 3; row++)
        std::copy_n(&lifeMap[y - 1 + row][x - 1], 3, &block[3 * row]);

    int born = LifeTypeCount;
    for (const int entry : block) {
        const int variant = entry - 1;
        if (entry && variant < born && lifeTypes[variant].rule.Born(neighbours) &&
            2 * std::count(block.begin(), block.end(), entry) >= neighbours)
            born = variant;
    }
    if (IsLifeType(born))
        sim.CreatePart(PlaceNormally, x, y, WithVariant(QX_LIFE, born));
}
