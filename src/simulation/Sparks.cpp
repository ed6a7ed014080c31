/*
 * Sweeps the whole particle array, not just the slots up to the last active one, and changes
 * sparks in place.
 */
#include "simulation/Sparks.h"

#include "simulation/Simulation.h"

void ResetSparks(Simulation& sim, int restingFrames)
{
    for (int i = 0; i < NPART; i++) {
        Particle& part = sim.parts[i];
        if (part.type != QX_SPRK)
            continue;
        if (sim.IsParticleType(part.ctype)) {
            part.type = part.ctype;
            part.life = restingFrames;
        } else {
            sim.KillPart(i);
        }
    }
}
