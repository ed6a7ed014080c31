#pragma once

#include "simulation/Simulation.h"

/// An ember's `tmp`: how it is drawn.
enum EmberStyle : int { EMBER_PLAIN, EMBER_COLOURED, EMBER_FLASH };

/// Gives a new ember its heat, and a random velocity of up to `speed` along each axis.
inline void ThrowEmber(Simulation& sim, Particle& ember, float kelvin, int speed = 10)
{
    ember.temp = kelvin;
    ember.vx = float(sim.rng.Between(-speed, speed - 1));
    ember.vy = float(sim.rng.Between(-speed, speed - 1));
}
