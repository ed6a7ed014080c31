#pragma once

// Switches and powered materials keep their state in `life`: 0 is off, PowerOn is on, and from anywhere in between it
// runs down to off. The state spreads through a block of the same element.

#include "simulation/ElementTraits.h"
#include "simulation/ParticleRef.h"

/// Just switched off.
constexpr int PowerFading = PowerOn - 1;

/// The `tmp` of LCRY, which has states of its own.
enum CrystalState : int { CrystalDark, CrystalDischarging, CrystalCharging, CrystalLit };

inline bool IsFading(const Particle& part)
{
    return part.life > 0 && part.life < PowerOn;
}

/// Counts `life` down to the next steady state.
inline void SettlePower(Particle& part)
{
    if (part.life > 0 && part.life != PowerOn)
        part.life--;
}

/// How far the particle is lit up: PowerOn at most.
inline int PowerLevel(const Particle& part)
{
    return std::min(part.life, PowerOn);
}

/// For the materials that sparks switch. One that is on turns on its kind nearby, and fades with any that fades; any
/// other settles. Returns whether it was on.
bool PushPower(Self self, int element);

/// For the materials that watch for sparks themselves: settles, then follows the silicon sparks and its kind nearby.
void PullPower(Self self, int element);

// The range to which pumps limit their temperature, which is their setting: 256 degrees either side of 0 C.
constexpr float ColdestPump = 17.15f;
constexpr float HottestPump = 529.15f;
