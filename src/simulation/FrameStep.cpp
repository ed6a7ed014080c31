// One frame: the grids, the maps, then the particles.

#include "simulation/Simulation.h"

#include <cmath>
#include <numbers>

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
    Zero(pmap);
    Zero(photons);

    int count = 0, lastLive = 0, overlaps = 0;
    bool growing = false;
    int* freeLink = &freeListHead;
    const int last = lastActiveIndex;
    for (int i = 0; i <= last; i++) {
        Particle& part = parts[i];
        const int type = part.type;
        if (!type) {
            *freeLink = i;
            freeLink = &part.life;
            continue;
        }
        count++;
        lastLive = i;
        growing |= type == QX_LIGH && part.tmp2 > 0;

        const int x = part.PixelX(), y = part.PixelY();
        if (!InField(x, y) || !IsElementId(type))
            continue;
        if (elements[type].Has(TYPE_ENERGY)) {
            photons[y][x] = {i, type};
            continue;
        }
        const bool taken = bool(pmap[y][x]);
        overlaps += taken;
        if (!YieldsMapEntry(type) || !taken)
            pmap[y][x] = {i, type};
    }
    *freeLink = IsSlot(last + 1) ? last + 1 : -1;
    particleCount = count;
    lastActiveIndex = lastLive;
    overlapCount = overlaps;
    lightningGrowing = growing;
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
