#pragma once

// The reactions that the kinds of water share. `odds` is the n of a chance of 1 in n.

#include "simulation/ParticleRef.h"

/// Fire that water itself has turned into burns on among the water.
inline bool IsWaterFire(const Particle& fire)
{
    return fire.ctype == QX_WATR;
}

/// The water turns salty, and now and then that uses up the grain.
inline void DissolveSalt(Simulation& sim, Self water, Neighbour salt)
{
    if (!sim.rng.OneIn(50))
        return;
    water.Become(QX_SLTW);
    if (sim.rng.OneIn(3))
        salt.Become(QX_SLTW);
}

inline void IgniteOnRubidium(Simulation& sim, Self water, int odds)
{
    constexpr float ColdestReaction = 285.15f;
    if ((sim.legacyEnable || water->temp > ColdestReaction) && sim.rng.OneIn(odds)) {
        water.Become(QX_FIRE);
        water->life = 4;
        water->ctype = QX_WATR;
    }
}

/// Puts out the fire, which may use up the water.
inline Step Extinguish(Simulation& sim, Self water, Neighbour fire, int odds)
{
    fire.Kill();
    if (!sim.rng.OneIn(odds))
        return Step::Continue;
    water.Kill();
    return Step::End;
}

/// The `ctype` of CO2 that has bubbled out of carbonated water, and so still holds that water.
constexpr int FromCarbonatedWater = 5;
