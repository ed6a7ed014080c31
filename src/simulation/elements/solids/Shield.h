#pragma once

// What the four levels of shield share. A shield's `life` counts down the rest that follows every change.

#include "simulation/ParticleRef.h"

constexpr int ShieldRest = 7;

inline void SetShieldLevel(ParticleRef shield, int type)
{
    shield.Become(type);
    shield->life = ShieldRest;
}

inline bool IsSparkedBy(Self shield, Neighbour neighbour)
{
    return neighbour.type == QX_SPRK && shield->life == 0;
}

/// A shield that has only just changed raises those two levels below it.
inline bool IsFreshShield(Self shield)
{
    return shield->life > 3;
}

/// Fills the free pixels around a spark with shields of the first level.
inline void EncaseSpark(Simulation& sim, Neighbour spark, int rest)
{
    for (int x = spark.x - 1; x <= spark.x + 1; x++)
        for (int y = spark.y - 1; y <= spark.y + 1; y++)
            if (Particle* shield = sim.pmap[y][x] ? nullptr : sim.Spawn(x, y, QX_SHLD1))
                shield->life = rest;
}

/// With a chance of 1 in `odds`, a high shield grows into a free pixel and drops to the second level for it.
inline void BudShield(Simulation& sim, Self shield, Neighbour space, int odds)
{
    if (Particle* bud = sim.rng.OneIn(odds) ? sim.Spawn(space.x, space.y, QX_SHLD1) : nullptr) {
        bud->life = ShieldRest;
        SetShieldLevel(shield, QX_SHLD2);
    }
}
