#pragma once

#include "simulation/elements/explosives/Fire.h"

/// Of a fire that is fed by both hydrogen and oxygen, in kelvin.
constexpr float OxyhydrogenFlame = 3473;

/// Turns the gas into a fresh fire that bears its mark.
inline void BurnAs(Simulation& sim, Self gas, int mark)
{
    gas.Recreate(QX_FIRE);
    gas->temp += float(sim.rng.Below(100));
    gas->tmp |= mark;
}
