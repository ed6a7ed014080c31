#pragma once

// How things catch fire, and how flames look.

#include "simulation/ColourRamps.h"
#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

// Bits of a flame's `tmp`: what it has fed on. A flame that had both ends as water.
constexpr int BurnsHydrogen = 0x1;
constexpr int BurnsOxygen = 0x2;

/// Coal smoulders while its `life` is below this.
constexpr int CoalSmoulderLife = 100;

/// The update of FIRE, PLSM and LAVA, which sparks, photons and neutrons also run for themselves: a flame burns out,
/// and what is flammable within two pixels may catch fire. Never ends the step.
Step UpdateFire(Simulation& sim, Self self);

/// A source with no air around it lights only explosives.
inline bool HasAirToLight(Self source, Neighbour fuel)
{
    return source.emptyNeighbours || fuel.element().Explosive;
}

inline bool IsWetSponge(Neighbour neighbour)
{
    return neighbour.type == QX_SPNG && neighbour->life != 0;
}

/// Turns the fuel into FIRE, with a chance that grows with its flammability and with the pressure on it.
void TryIgnite(Simulation& sim, const Self& source, const Neighbour& fuel);

/// Draws a particle as nothing but glow, in the ramp's colour for `heat`, which may lie beyond either end.
void DrawFlame(ParticleLook& look, const ColourRamp& ramp, int heat);
