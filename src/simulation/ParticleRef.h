#pragma once

#include "simulation/Simulation.h"

#include <bit>

template <int Radius, bool WithEmpty>
class NeighbourScan;
template <int Radius>
class PickedScan;

/// A slot and the pixel at which it was met: the handle by which element code acts on a particle.
/// `ref->life` reaches the particle's fields as they are now.
struct ParticleRef {
    Simulation* sim;
    int index;
    int x, y;

    Particle& operator*() const { return sim->parts[index]; }
    Particle* operator->() const { return &sim->parts[index]; }

    /// Changes the type and keeps every other field.
    void Become(int type) const { sim->ChangePartType(index, x, y, type); }
    /// Makes a fresh particle in the same slot, with the new type's initial values. False when that failed.
    bool Recreate(int type) const { return sim->CreatePart(index, x, y, type) >= 0; }
    void Kill() const { sim->KillPart(index); }

    /// This pixel's entry in a grid of cells, such as `sim.airVelocityX`.
    template <typename T>
    T& In(CellGrid<T>& grid) const
    {
        return grid[unsigned(y) / CELL][unsigned(x) / CELL];
    }
    float& Pressure() const { return In(sim->air.pressure); }
};

/// What the matter map holds at a pixel near the particle that is being updated. For an empty pixel only the
/// position means anything.
struct Neighbour : ParticleRef {
    int type;   ///< as the map had it when the scan got here, 0 to 255; 0 for an empty pixel
    int dx, dy; ///< from the particle that is being updated

    explicit operator bool() const { return type != QX_NONE; }
    const Element& element() const { return sim->elements[type]; }
};

/// The particle that is being updated. It stands in the inner field, so pixels up to 4 away need no bounds test.
struct Self : ParticleRef {
    int emptyNeighbours; ///< of the eight around it
    int otherNeighbours; ///< those of the eight that are empty or of another type

    /// Makes calls pass the object where it was built. Copying it at once would stall on the stores that built it.
    ~Self() {}

    /// The matter at an offset of at most 4.
    Neighbour At(int dx, int dy) const { return Describe(sim->pmap[y + dy][x + dx], dx, dy); }

    /// The matter at an offset of at most 4, or else the energy particle there.
    Neighbour MatterOrEnergyAt(int dx, int dy) const
    {
        const MapCell matter = sim->pmap[y + dy][x + dx];
        return Describe(matter ? matter : sim->photons[y + dy][x + dx], dx, dy);
    }

    /// The matter within `Radius`, column by column from the upper left, leaving out the particle's own pixel. The
    /// order decides who reacts first. Each pixel is read when the scan reaches it.
    template <int Radius>
    NeighbourScan<Radius, false> Neighbours() const
    {
        return NeighbourScan<Radius, false>(*this);
    }

    /// As Neighbours, but only where wanted(type) holds as the scan begins; it is also asked about empty pixels. Much
    /// faster where most neighbours are of no interest, and the same as long as the loop changes no pixel ahead of it.
    template <int Radius, typename Wanted>
    PickedScan<Radius> NeighboursWhere(const Wanted& wanted) const
    {
        return PickedScan<Radius>(*this, wanted);
    }

    /// As Neighbours, with the empty pixels too.
    template <int Radius>
    NeighbourScan<Radius, true> Surroundings() const
    {
        return NeighbourScan<Radius, true>(*this);
    }

private:
    Neighbour Describe(MapCell cell, int dx, int dy) const
    {
        return {{sim, cell.Index(), x + dx, y + dy}, cell.Type(), dx, dy};
    }
};

/// The offsets of the pixels within `Radius`, in the order of a scan.
template <int Radius>
constexpr auto scanOffsets = [] {
    static_assert(Radius >= 1 && Radius <= CELL);
    struct Offset {
        signed char dx, dy;
    };
    std::array<Offset, (2 * Radius + 1) * (2 * Radius + 1) - 1> offsets{};
    int count = 0;
    for (signed char dx = -Radius; dx <= Radius; dx++)
        for (signed char dy = -Radius; dy <= Radius; dy++)
            if (dx || dy)
                offsets[count++] = {dx, dy};
    return offsets;
}();

/// A range, and its own iterator.
template <int Radius, bool WithEmpty>
class NeighbourScan {
public:
    struct End {};

    explicit NeighbourScan(const Self& centre) : centre(centre) { SkipEmpty(); }

    NeighbourScan begin() const { return *this; }
    End end() const { return {}; }

    bool operator!=(End) const { return position < Count; }
    Neighbour operator*() const { return centre.At(offsets[position].dx, offsets[position].dy); }
    void operator++()
    {
        position++;
        SkipEmpty();
    }

private:
    static constexpr auto& offsets = scanOffsets<Radius>;
    static constexpr int Count = offsets.size();

    void SkipEmpty()
    {
        if constexpr (!WithEmpty)
            while (position < Count && !**this)
                position++;
    }

    Self centre;
    int position = 0;
};

/// A range, and its own iterator. Picks its pixels without a branch, which is where the time of a plain scan goes.
template <int Radius>
class PickedScan {
public:
    struct End {};

    template <typename Wanted>
    PickedScan(const Self& centre, const Wanted& wanted) : centre(centre)
    {
        const MapCell* const entry = Flat(centre.sim->pmap) + centre.y * XRES + centre.x;
#pragma GCC unroll 24
        for (int n = offsets.size() - 1; n >= 0; n--)
            pending = 2 * pending + bool(wanted(entry[offsets[n].dy * XRES + offsets[n].dx].Type()));
    }

    PickedScan begin() const
    {
        return *this;
    }
    End end() const
    {
        return {};
    }

    bool operator!=(End) const
    {
        return pending;
    }
    Neighbour operator*() const
    {
        const auto [dx, dy] = offsets[std::countr_zero(pending)];
        return centre.At(dx, dy);
    }
    void operator++()
    {
        pending &= pending - 1;
    }

private:
    static constexpr auto& offsets = scanOffsets<Radius>;
    static_assert(offsets.size() <= 32);

    Self centre;
    std::uint32_t pending = 0; ///< a bit for each offset
};
