/*
 * Sets up, empties and samples a field. The constructor fills the element table before the move
 * rules are built from it, then leaves the starting state of particles, maps and counters to
 * ClearSim, which can empty the field again later.
 */
#include "simulation/Simulation.h"

#include "common/Text.h"
#include "simulation/LifeStepper.h"
#include "simulation/tools/SimTool.h"

#include <sys/mman.h>

namespace {

// 2 MiB. Memory must be released with the same alignment it was requested with, so both operators
// use this constant.
constexpr std::align_val_t HugePage{2 << 20};

} // namespace

Simulation::Simulation(std::uint64_t seed)
    : tools(BuildToolList()), rng(seed), lifeStepper(std::make_unique<LifeStepper>(*this))
{
    std::vector<Element> builtin = BuildElementList();
    std::move(builtin.begin(), builtin.end(), elements.begin());
    BuildMoveRules();
    ClearSim();
}

Simulation::~Simulation() = default;

void* Simulation::operator new(std::size_t size)
{
    void* const memory = ::operator new(size, HugePage);
    // Only a hint: if it fails, the memory works as ordinary pages, so the result is ignored.
    madvise(memory, size, MADV_HUGEPAGE);
    return memory;
}

void Simulation::operator delete(void* memory)
{
    ::operator delete(memory, HugePage);
}

void Simulation::ClearSim()
{
    // Chains all slots into the free list, where `life` holds the next free slot: slot 0 points to
    // 1, and the last slot ends the list with -1.
    for (int i = 0; i < NPART; i++)
        parts[i] = {.life = IsSlot(i + 1) ? i + 1 : -1};
    freeListHead = 0;
    lastActiveIndex = 0;
    Zero(pmap);
    Zero(photons);
    Zero(elementCounts);

    Zero(wallMap);
    Zero(electricityMap);
    Zero(fanVelocityX);
    Zero(fanVelocityY);
    Zero(wireless);
    Zero(portalParticles);
    signs.clear();
    flashCounter = 0;

    Zero(fighters);
    fighterCount = 0;
    player.present = player2.present = false;

    gravity.Clear();
    air.Clear();
    air.ResetAmbientHeat();
    // Has to follow the clearing of wallMap, which also wiped the wall around the field.
    SetEdgeMode(edgeMode);
}

int Simulation::ElementIdByName(std::string_view name) const
{
    const std::string wanted = ToLower(std::string(name));
    for (int id = 1; id < QX_NUM; id++)
        if (elements[id].Enabled && !wanted.empty() && ToLower(elements[id].Name) == wanted)
            return id;
    return -1;
}

PointSample Simulation::SampleAt(int x, int y) const
{
    PointSample sample{.x = x, .y = y, .particleCount = particleCount, .inField = InField(x, y)};
    if (!sample.inField)
        return sample;

    // An energy particle hides matter on the same pixel.
    if (const MapCell cell = photons[y][x] ? photons[y][x] : pmap[y][x]) {
        sample.particle = parts[cell.Index()];
        sample.particleIndex = cell.Index();
    }

    const int cellX = x / CELL, cellY = y / CELL;
    sample.wallType = wallMap[cellY][cellX];
    sample.pressure = airPressure[cellY][cellX];
    sample.ambientHeat = airHeat[cellY][cellX];
    sample.velocityX = airVelocityX[cellY][cellX];
    sample.velocityY = airVelocityY[cellY][cellX];
    if (gravity.Enabled()) {
        sample.potential = gravityPotential[cellY][cellX];
        sample.gravityX = gravityFieldX[cellY][cellX];
        sample.gravityY = gravityFieldY[cellY][cellX];
    }
    return sample;
}
