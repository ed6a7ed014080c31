#pragma once

// What earlier versions stored, brought up to date in the same way by both readers.

#include "simulation/Particle.h"
#include "simulation/Tables.h"

/// The wall for a stored number: one of today's, or one from when walls and elements were numbered together.
/// No wall for anything else.
WallId WallFromStoredNumber(int stored);

/// Up to version 80 the sparks of fireworks and bombs were DUST, FIRW and BOMB in disguise; they become EMBR.
void UpgradeEmber(Particle& part, int version);
