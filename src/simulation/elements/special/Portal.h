#pragma once

// What the two ends of a portal share. `tmp` is the channel; `life` and `ctype` hold the radii and the angles of the
// four dots that circle a working portal, and are 0 while it is shut in.

#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

/// The steps in a dot's full turn.
constexpr int OrbitAngles = 255;

/// Moves each dot by `advance(radius, angle)`, having scattered them if the portal was idle; or puts them out.
template <typename Advance>
void AnimatePortal(Simulation& sim, Particle& portal, bool working, Advance advance)
{
    if (!working) {
        portal.life = portal.ctype = 0;
        return;
    }
    for (int* bytes : {&portal.life, &portal.ctype}) {
        if (*bytes == 0) {
            *bytes = sim.rng.Next();
            *bytes *= sim.rng.Next();
            *bytes *= sim.rng.Next();
        }
    }
    Orbits orbits = Simulation::UnpackOrbits(portal.life, portal.ctype);
    for (std::size_t dot = 0; dot < orbits.radii.size(); dot++)
        advance(orbits.radii[dot], orbits.angles[dot]);
    Simulation::PackOrbits(portal.life, portal.ctype, orbits);
}

/// `swirl` is the effect that draws the dots.
inline Looks DrawPortal(ParticleLook& look, unsigned swirl, int red, int blue)
{
    look.SetFire(8, red, 0, blue);
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_ADD | EFFECT_DBGLINES | swirl;
    return Looks::PerType;
}
