#pragma once

// Bizarre matter, in all three states, paints its neighbours with its decoration and turns light into electrons. Its
// `ctype` is a spectrum, like a photon's, and gives its colour.

#include "simulation/Element.h"

Step UpdateBizarre(Simulation& sim, Self self);
Looks BizarreGraphics(GraphicsContext& context, Particle& part, ParticleLook& look);
