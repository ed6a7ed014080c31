// One frame: the grids, the maps, then the particles.

#include "simulation/Simulation.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

/// These let other matter share their pixel, and it is that matter which the map should show.
constexpr bool YieldsMapEntry(int type)
{
    return type == QX_FILT || type == QX_INVIS;
}

} // namespace

void Simulation::Tick()
{
    const bool running = !paused || framesToStep;
    if (running) {
        air.UpdateAir();
        if (ambientHeatEnabled)
            air.UpdateAirHeat();
        gravity.Exchange();
        if (gravWallChanged)
            gravity.UpdateMask();
        gravWallChanged = false;
        if (flashCounter > 0)
            flashCounter -= flashCounter / 25 + 2;
        flashCounter = std::max(flashCounter, 0);
    }

    sandColour = int(20 * std::sin(float(sandColourAngle++) * (std::numbers::pi / 180)));
    RebuildMaps();

    if (running) {
        StepWalls();
        ProcessParticles();
        if (framesToStep)
            framesToStep--;
    }
}

/// Also counts the particles and chains the free slots in increasing order, so that the lowest are filled first.
void Simulation::RebuildMaps()
{
    const auto care = LifetimeCares();
    Zero(mappedCounts);
    // Counts are of no use when StepLifetimes has more to do, or when the Life rules or the growth of patterns are
    // about to change particles.
    bool countsUnused = elementCounts[QX_LIFE] > 0 || elementCounts[QX_LOVE] > 0 || elementCounts[QX_LOLZ] > 0;

    if (!mapsBlank) {
        Zero(pmap);
        Zero(photons);
    }

    // Plain matter is by far the most common, and is told from the rest with one look.
    std::array<bool, QX_NUM> isPlain;
    for (int type = 0; type < QX_NUM; type++)
        isPlain[type] = type && type != QX_LIGH && !YieldsMapEntry(type) && !elements[type].Has(TYPE_ENERGY);

    // The slots are read faster than the processor guesses that they will be.
    constexpr int SlotsAhead = 32;
    int freeSlots = 0, overlaps = 0;
    int* freeLink = &freeListHead;
    lightningGrowing = false;
    const int slots = lastActiveIndex + 1;
    for (int i = 0; i < slots; i++) {
        __builtin_prefetch(&parts[std::min(i + SlotsAhead, NPART - 1)]);
        Particle& part = parts[i];
        const int type = part.type;
        if (!type) {
            *freeLink = i;
            freeLink = &part.life;
            freeSlots++;
            continue;
        }
        const bool known = IsElementId(type);
        if (!countsUnused) {
            countsUnused = !known || NeedsLifetimeStep(care[type], part);
            if (known)
                mappedCounts[type]++;
        }

        const auto [x, y] = part.Rounded();
        if (known && isPlain[type] && InField(x, y)) [[likely]]
            overlaps += bool(std::exchange(pmap[y][x], {i, type}));
        else
            overlaps += MapUnusual(i);
    }
    *freeLink = IsSlot(slots) ? slots : -1;
    particleCount = slots - freeSlots;
    overlapCount = overlaps;
    countsFromMaps = !countsUnused;
    mapsBlank = particleCount == 0;
    while (lastActiveIndex > 0 && !parts[lastActiveIndex].type)
        lastActiveIndex--;
}

/// Enters any particle in its map, if it has a place there. Returns whether it is matter that found its pixel taken.
bool Simulation::MapUnusual(int i)
{
    const int type = parts[i].type;
    lightningGrowing |= type == QX_LIGH && parts[i].tmp2 > 0;

    const auto [x, y] = parts[i].Rounded();
    if (!InField(x, y) || !IsElementId(type))
        return false;
    if (elements[type].Has(TYPE_ENERGY)) {
        photons[y][x] = {i, type};
        return false;
    }
    const bool taken = bool(pmap[y][x]);
    if (!taken || !YieldsMapEntry(type))
        pmap[y][x] = {i, type};
    return taken;
}

/// Lets the walls' electricity decay, and tells the air which cells are closed to it.
void Simulation::StepWalls()
{
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++) {
            unsigned char& electricity = electricityMap[y][x];
            electricity -= electricity > 0;

            const int wall = wallMap[y][x];
            const bool closed = wall == WL_CONDUCTIVE || wall == WL_WALL || (wall == WL_EWALL && !electricity);
            air.airBlockMap[y][x] = closed;
            air.heatBlockMap[y][x] = closed || wall == WL_GRAVITY;
        }
}
