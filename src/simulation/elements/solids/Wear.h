#pragma once

// The lasting marks that heat and pressure leave on solids.

#include "simulation/ParticleRef.h"

/// Raises `peak` to the particle's temperature, in whole kelvin.
inline void RememberHeat(int& peak, float kelvin)
{
    if (kelvin > float(peak))
        peak = ToInt(kelvin);
}

/// How far a colour channel shifts for a temperature `excess` kelvin beyond where the shift begins.
template <typename Real>
int Tint(float excess, Real perKelvin, float max)
{
    return ToInt(ClampFloat(float(excess * perKelvin), 0, max));
}

/// Plants and vines keep the hottest temperature that has harmed them in `tmp2`.
inline void Wilt(Particle& plant)
{
    if (plant.temp > 350)
        RememberHeat(plant.tmp2, plant.temp);
}

/// Counts `tmp` down once the pressure has exceeded `strength` for a moment. True when the time is up.
inline bool Crumbles(Self self, float strength)
{
    constexpr int Delay = 40;
    if (self.Pressure() > strength && self->tmp > Delay)
        self->tmp = Delay - 1;
    else if (self->tmp <= 0)
        return true;
    else if (self->tmp < Delay)
        self->tmp--;
    return false;
}
