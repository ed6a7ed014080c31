/*
 * Reduces a simulation's state to one 64-bit number for comparison, and looks for contradictions
 * between its particle array, maps, count and free list. The checkers give an empty string for
 * success or a description of the first fault, so BrokenInvariant can simply join their results.
 * Those checkers only read; BrokenInvariant itself steps the simulation first, so that the maps
 * match the positions.
 */
#include "support/FieldChecks.h"

#include "common/Text.h"
#include "simulation/Simulation.h"

#include <utility>

namespace {

/// FNV-1a, a word at a time.
class Digest {
public:
    // Hashes the bytes of the object as they lie in memory, so padding or pointers inside Plain
    // would count too.
    template <typename Plain>
    void Add(const Plain& plain)
    {
        // The loop reads whole words; any other size would make the last read run past the end.
        static_assert(sizeof plain % sizeof(std::uint32_t) == 0);
        for (std::size_t offset = 0; offset < sizeof plain; offset += sizeof(std::uint32_t)) {
            std::uint32_t word;
            std::memcpy(&word, reinterpret_cast<const char*>(&plain) + offset, sizeof word);
            value = (value ^ word) * 0x100000001B3;
            // Multiplication carries only upwards, so the high half is folded back to let it
            // affect the low bits.
            value ^= value >> 32;
        }
    }

    std::uint64_t value = 0xCBF29CE484222325;
};

// Checks from the map to the particles; BrokenParticles goes the other way.
std::string BrokenMap(const Simulation& sim, const PixelGrid<MapCell>& map, bool holdsEnergy)
{
    for (int y = 0; y < YRES; y++)
        for (int x = 0; x < XRES; x++) {
            if (!map[y][x])
                continue;
            const Particle& part = sim.parts[map[y][x].Index()];
            if (ElementPart(part.type) != map[y][x].Type() || part.PixelX() != x || part.PixelY() != y ||
                sim.ElementOf(part.type).Has(TYPE_ENERGY) != holdsEnergy)
                return Format("the map entry at (%d, %d) disagrees with particle %d", x, y, map[y][x].Index());
        }
    return {};
}

std::string BrokenParticles(const Simulation& sim)
{
    int live = 0;
    for (int i = 0; i < NPART; i++) {
        const Particle& part = sim.parts[i];
        if (!part.type)
            continue;
        live++;
        if (i > sim.lastActiveIndex)
            return Format("particle %d lies above the last active slot", i);
        // Any entry at the pixel will do, not just this particle's, since several particles may
        // share a pixel.
        if (InField(part.PixelX(), part.PixelY()) && IsElementId(part.type) &&
            !sim.MatterOrEnergyAt(part.PixelX(), part.PixelY()))
            return Format("particle %d is in no map", i);
    }
    return live == sim.particleCount ? "" : Format("%d particles are counted as %d", live, sim.particleCount);
}

/// Above the last active slot all slots are free and are handed out in order, so only the links below it count.
std::string BrokenFreeList(const Simulation& sim)
{
    int next = sim.freeListHead;
    for (int i = 0; i <= sim.lastActiveIndex; i++) {
        if (sim.parts[i].type)
            continue;
        // A free slot keeps the index of the next free one in `life`. With slots 1 and 3 free and
        // 4 the last active, the head is 1, slot 1 holds 3 and slot 3 holds 5.
        if (next != i)
            return Format("the free list misses slot %d", i);
        next = sim.parts[i].life;
    }
    return next == (IsSlot(sim.lastActiveIndex + 1) ? sim.lastActiveIndex + 1 : -1) ? "" : "the free list ends badly";
}

} // namespace

std::uint64_t StateHash(const Simulation& sim)
{
    Digest digest;
    for (int i = 0; i <= sim.lastActiveIndex; i++)
        if (sim.parts[i].type) {
            // The slot index counts, so the same particles in other slots give another digest.
            digest.Add(i);
            digest.Add(sim.parts[i]);
        }
    for (const CellGrid<float>* grid : {&sim.airPressure, &sim.airVelocityX, &sim.airVelocityY, &sim.airHeat})
        digest.Add(*grid);
    digest.Add(sim.wallMap);
    digest.Add(sim.electricityMap);
    digest.Add(sim.wireless);
    digest.Add(sim.player);
    digest.Add(sim.player2);
    digest.Add(sim.fighters);
    return digest.value;
}

std::string BrokenInvariant(Simulation& sim)
{
    // Without frames to step, the paused tick leaves the field standing; both settings are put
    // back afterwards.
    const int paused = std::exchange(sim.paused, 1), framesToStep = std::exchange(sim.framesToStep, 0);
    sim.Tick();
    sim.paused = paused;
    sim.framesToStep = framesToStep;
    return BrokenMap(sim, sim.pmap, false) + BrokenMap(sim, sim.photons, true) + BrokenParticles(sim) +
           BrokenFreeList(sim);
}
