#pragma once

// Small steps that the rules of several families have in common.

#include "simulation/ElementTraits.h"
#include "simulation/ParticleRef.h"

template <typename... Types>
constexpr bool IsAnyOf(int type, Types... types)
{
    return ((type == types) || ...);
}

/// Whether any of the eight neighbours is of one of the types.
template <typename... Types>
bool Touches(Self self, Types... types)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (IsAnyOf(neighbour.type, types...))
            return true;
    return false;
}

/// Any pixel within `Radius`, the particle's own included. The first draw gives the column.
template <int Radius>
Neighbour RandomNeighbour(Simulation& sim, Self self)
{
    const int dx = sim.rng.Between(-Radius, Radius);
    const int dy = sim.rng.Between(-Radius, Radius);
    return self.At(dx, dy);
}

inline bool IsOwnPixel(Neighbour neighbour)
{
    return !neighbour.dx && !neighbour.dy;
}

/// Tries to make a particle on one of the nine pixels around. The first draw gives the row.
inline Particle* SpawnNearby(Simulation& sim, Self self, int type)
{
    const int dy = sim.rng.Between(-1, 1);
    const int dx = sim.rng.Between(-1, 1);
    return sim.Spawn(self.x + dx, self.y + dy, type);
}

/// As Simulation::Spawn, but whatever is there.
inline Particle* SpawnForced(Simulation& sim, int x, int y, int type)
{
    const int i = sim.CreatePart(PlaceForced, x, y, type);
    return i >= 0 ? &sim.parts[i] : nullptr;
}

/// A heat switch conducts only while it is on.
inline bool ConductsHeat(Neighbour neighbour)
{
    return neighbour.element().HeatConduct && (neighbour.type != QX_HSWC || neighbour->life == PowerOn);
}

inline bool IsIdleConductor(Neighbour neighbour)
{
    return neighbour.element().Has(PROP_CONDUCTS) && neighbour->life == 0;
}

/// How many particles' worth a liquid that shrinks in the cold packs into one. A draw rounds the fraction.
inline int PackingAt(Simulation& sim, float temperature)
{
    constexpr int AtAbsoluteZero = 10000;
    const float kelvin = temperature > 0 ? temperature : 0;
    const int divisor = ToInt(kelvin) + 1;
    const bool roundUp = sim.rng.Chance(AtAbsoluteZero % divisor, divisor);
    return ToInt(AtAbsoluteZero / (kelvin + 1) - 1) + roundUp;
}

/// Moves half of the difference from the larger amount to the smaller, or all of a difference of 1.
inline void EvenOut(int& larger, int& smaller)
{
    const int difference = larger - smaller;
    const int share = difference == 1 ? 1 : difference / 2;
    larger -= share;
    smaller += share;
}

/// Notes the pressure on a brittle particle, and gives its rise since the last frame.
inline float TrackPressure(Self self)
{
    self->pressureHistory[0] = self->pressureHistory[1];
    self->pressureHistory[1] = self.Pressure();
    return self->pressureHistory[1] - self->pressureHistory[0];
}
