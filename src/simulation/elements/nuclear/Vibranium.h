#pragma once

// The functions of VIBR and BVBR.

#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

Step UpdateVibranium(Simulation& sim, Self self);
Looks DrawVibranium(GraphicsContext& context, Particle& part, ParticleLook& look);
