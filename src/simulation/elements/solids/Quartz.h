#pragma once

// The functions of QRTZ and PQRT.

#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

Step UpdateQuartz(Simulation& sim, Self self);
Looks DrawQuartz(GraphicsContext& context, Particle& part, ParticleLook& look);
