#pragma once

#include "simulation/ParticleRef.h"

#include <cmath>

/// After some play, the order of the slots has nothing to do with the particles' places, and every neighbour is a
/// cache miss. This runs ahead of the particle pass and has them fetched in three stages, each of which needs the one
/// before: the slot, the map around it, the neighbours. It changes nothing, so a wrong guess does no harm.
class Prefetcher {
public:
    explicit Prefetcher(const Simulation& sim) : sim(sim), end(SlotsAreScattered(sim) ? NPART - SlotAhead : 0)
    {
        entries.fill(Flat(sim.pmap) + Margin);
    }

    /// Call for one slot after another, as the pass gets to it.
    [[gnu::always_inline]] void Reach(int i)
    {
        if (i >= end)
            return;
        const Particle* const part = &sim.parts[i];
        __builtin_prefetch(part + SlotAhead);
        FetchMap(entries[unsigned(i + MapAhead) % MapAhead] = EntryOf(part[MapAhead]));
        FetchNeighbours(entries[unsigned(i + NeighboursAhead) % MapAhead], part[NeighboursAhead].type);
    }

private:
    static constexpr int SlotAhead = 48, MapAhead = 8, NeighboursAhead = 3; ///< in slots
    static constexpr unsigned Margin = 2 * XRES;                            ///< how far from an entry it looks

    /// Whether, going by a sample, neighbouring slots mostly hold particles that are far apart.
    static bool SlotsAreScattered(const Simulation& sim)
    {
        constexpr int SampleEvery = 1000;
        constexpr float Far = 8;
        int balance = 0;
        for (int i = 0; i < sim.lastActiveIndex; i += SampleEvery)
            balance += std::abs(sim.parts[i].y - sim.parts[i + 1].y) > Far ? 1 : -1;
        return balance > 0;
    }

    /// The particle's entry in the matter map; some other entry where that is too near either end.
    const MapCell* EntryOf(const Particle& part) const
    {
        const auto [x, y] = part.Rounded();
        return Flat(sim.pmap) + Margin + std::min(unsigned(y * XRES + x) - Margin, NPART - 1 - 2 * Margin);
    }

    [[gnu::always_inline]] static void FetchMap(const MapCell* entry)
    {
#pragma GCC unroll 5
        for (int dy = -2; dy <= 2; dy++)
            __builtin_prefetch(entry + dy * XRES);
    }

    /// What the particle would fall on, and those that it is likely to exchange heat with.
    [[gnu::always_inline]] void FetchNeighbours(const MapCell* entry, int type) const
    {
        constexpr int SeldomConducts = 50;
        const Element& element = sim.elements[ElementPart(type)];
        const auto neighbour = [&](int dx, int dy) { return &sim.PartOf(entry[dy * XRES + dx]); };

        __builtin_prefetch(&neighbour(0, 1)->type);
        if (element.Has(TYPE_LIQUID))
            __builtin_prefetch(&neighbour(0, -2)->temp);
        if (element.HeatConduct > SeldomConducts) {
#pragma GCC unroll 8
            for (const auto [dx, dy] : scanOffsets<1>)
                __builtin_prefetch(&neighbour(dx, dy)->temp);
        }
    }

    const Simulation& sim;
    const int end;                                ///< the slot from which on nothing is fetched
    std::array<const MapCell*, MapAhead> entries; ///< of the coming slots, in a ring
};
