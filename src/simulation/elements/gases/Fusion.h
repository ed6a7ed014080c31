#pragma once

// The chain of fusion runs from hydrogen over noble gas, carbon dioxide and oxygen to metal.

#include "simulation/elements/Reactions.h"

/// In a plasma's `tmp`: it came from fusion, and does not set the fuel alight.
constexpr int FusionPlasma = 0x4;

/// The n of the chance of 1 in n that a particle fuses in a frame in which it is hot and dense enough.
constexpr int FusionOdds = 5;

inline bool IsIgnitingPlasma(Neighbour neighbour)
{
    return neighbour.type == QX_PLSM && !(neighbour->tmp & FusionPlasma);
}

/// Throws out one product of fusion, whatever is in its way. Null when no slot is free.
inline Particle* Emit(Simulation& sim, Self self, int type, float kelvin)
{
    const int dy = sim.rng.Between(-1, 1);
    const int dx = sim.rng.Between(-1, 1);
    Particle* product = SpawnForced(sim, self.x + dx, self.y + dy, type);
    if (product)
        product->temp = kelvin;
    return product;
}

inline void EmitPlasma(Simulation& sim, Self self, float kelvin)
{
    if (Particle* plasma = Emit(sim, self, QX_PLSM, kelvin))
        plasma->tmp |= FusionPlasma;
}

/// One of the first two steps of the chain, whose products are as hot as the fuel was.
struct LightFusion {
    int result;
    int electronOdds;
    int spectrum;    ///< of the photon
    float leastHeat; ///< gained by the result, in kelvin
    float pressure;  ///< added to the cell

    void Fuse(Simulation& sim, Self self) const
    {
        const float kelvin = self->temp;
        self.Recreate(result);
        Emit(sim, self, QX_NEUT, kelvin);
        if (sim.rng.OneIn(electronOdds))
            Emit(sim, self, QX_ELEC, kelvin);
        if (Particle* photon = Emit(sim, self, QX_PHOT, kelvin))
            photon->ctype = spectrum;
        EmitPlasma(sim, self, kelvin);
        self->temp = kelvin + leastHeat + float(sim.rng.Below(500));
        self.Pressure() += pressure;
    }
};
