#pragma once

// Ways of looking around a particle other than the scans of Self.

#include "simulation/ParticleRef.h"

/// From one pixel to the next.
struct Direction {
    int dx, dy;
};

/// The four pixels that share a side with a pixel, in scan order.
constexpr std::array<Direction, 4> sideDirections = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

/// All eight, in scan order, so that index 7 - k is the opposite of index k.
constexpr std::array<Direction, 8> allDirections = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

/// The elements that can be carried or accelerated.
constexpr int MovableTypes = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;

/// Describes `cell` as lying at that offset from `origin`.
inline Neighbour AsNeighbour(const ParticleRef& origin, int dx, int dy, MapCell cell)
{
    return {{origin.sim, cell.Index(), origin.x + dx, origin.y + dy}, cell.Type(), dx, dy};
}

/// The matter at any offset; empty outside the field.
inline Neighbour DistantMatter(const ParticleRef& origin, int dx, int dy)
{
    return AsNeighbour(origin, dx, dy, origin.sim->MatterAt(origin.x + dx, origin.y + dy));
}

/// As DistantMatter, or else the energy particle there.
inline Neighbour DistantMatterOrEnergy(const ParticleRef& origin, int dx, int dy)
{
    return AsNeighbour(origin, dx, dy, origin.sim->MatterOrEnergyAt(origin.x + dx, origin.y + dy));
}

/// Visits one particle for each occupied pixel of the 3 x 3 block, the middle one included, in scan order. Energy
/// particles come before matter.
template <typename Visitor>
void ForEachTouching(Self self, Visitor visit)
{
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            const MapCell energy = self.sim->photons[self.y + dy][self.x + dx];
            if (const Neighbour found = energy ? AsNeighbour(self, dx, dy, energy) : self.At(dx, dy))
                visit(found);
        }
    }
}

/// Follows the line that leaves `self` on the side opposite `source`, for as long as `visit` returns true and the
/// field lasts. `visit` is given the matter at each pixel, if any, and the distance in steps, counted from 1.
template <typename Visitor>
void CastRay(Self self, const Neighbour& source, Visitor visit)
{
    for (int distance = 1;; distance++) {
        const Neighbour pixel = DistantMatter(self, -source.dx * distance, -source.dy * distance);
        if (!InField(pixel.x, pixel.y) || !visit(pixel, distance))
            return;
    }
}
