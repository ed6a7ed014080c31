#pragma once

// What acid and caustic gas share. The `life` of either is its strength.

#include "simulation/ParticleRef.h"

/// Below this strength it dissolves nothing, and at this strength whatever resists it uses it up.
constexpr int SpentStrength = 50;

/// Tries to dissolve the neighbour, at the cost of one point of strength. Acid that is too weak dies in the attempt.
Step Corrode(Simulation& sim, Self acid, Neighbour target);
