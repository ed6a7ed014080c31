#pragma once

// The functions of COAL and BCOL.

#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

Step UpdateCoal(Simulation& sim, Self self);

/// Heat makes it glow red, and leaves it grey with ash.
Looks DrawCoal(GraphicsContext& context, Particle& part, ParticleLook& look);
