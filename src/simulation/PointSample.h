#pragma once

#include "simulation/Particle.h"

/// Everything at one pixel, for the status line. What is not there is 0.
struct PointSample {
    Particle particle{};
    int particleIndex = 0;
    int x = 0, y = 0;
    float pressure = 0, ambientHeat = 0;
    float velocityX = 0, velocityY = 0; ///< of the air
    int wallType = 0;
    float potential = 0, gravityX = 0, gravityY = 0; ///< Newtonian
    int particleCount = 0;                           ///< of the whole field
    bool inField = false;
};
