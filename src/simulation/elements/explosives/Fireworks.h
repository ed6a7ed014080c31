#pragma once

// What the two kinds of firework share.

#include "simulation/ParticleRef.h"

/// The gravity that a firework rises against. Where there is next to none, a random direction stands in.
Vector2D LaunchGravity(Simulation& sim, Self firework);

/// Replaces the firework with a ball of embers in the colour 0xRRGGBB.
Step BurstFirework(Simulation& sim, Self firework, int colour);
