/*
 * Shatters, grows and draws both QRTZ and PQRT. Salt water adds to `ctype`, each crystal takes one
 * from it, and Grow shares the rest with a poorer neighbour, so the ability to grow spreads
 * through a lump.
 */
#include "simulation/elements/solids/Quartz.h"

#include "simulation/elements/Reactions.h"

#include <cmath>

namespace {

/// The `ctype` of quartz that neither absorbs nor grows.
constexpr int Barren = -1;

bool Shatters(Self self)
{
    // The limit is a sixtieth of the temperature: 5 at 300 K, but only 1 at 60 K.
    return std::fabs(TrackPressure(self)) > 0.05 * (self->temp * 0.33333334f);
}

void AbsorbSaltWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (neighbour.type == QX_SLTW && sim.rng.OneIn(500)) {
            neighbour.Kill();
            self->ctype++;
        }
}

bool GrowCrystal(Simulation& sim, Self self, Neighbour space)
{
    Particle* crystal = space ? nullptr : sim.Spawn(space.x, space.y, QX_QRTZ);
    if (!crystal)
        return false;
    self->ctype--;
    crystal->tmp = self->tmp;
    // Half of the crystals can never grow; the parent may become barren too, but only once its
    // count is used up.
    if (!sim.rng.OneIn(2))
        crystal->ctype = Barren;
    else if (self->ctype == 0 && sim.rng.OneIn(15))
        self->ctype = Barren;
    return true;
}

/// Grows at most one crystal, and passes growth on to at most one other.
void Grow(Simulation& sim, Self self)
{
    bool grown = false;
    for (int attempt = 0; attempt < 9; attempt++) {
        // One draw gives both targets. With 12, `other` is at (0, -1) and the crystal goes to (-1,
        // 0).
        const int draw = sim.rng.Below(1023);
        const Neighbour other = self.At(draw % 5 - 2, (draw >> 3) % 5 - 2);
        if (IsOwnPixel(other))
            continue;
        grown = grown || GrowCrystal(sim, self, self.At(draw % 3 - 1, (draw >> 3) % 3 - 1));

        const Neighbour heir = self.At(other.dx, other.dy); // may be the new crystal
        // The lower bound keeps barren quartz from being given growth.
        if (heir.type == QX_QRTZ && heir->ctype >= 0 && heir->ctype < self->ctype)
            return EvenOut(self->ctype, heir->ctype);
    }
}

} // namespace

Step UpdateQuartz(Simulation& sim, Self self)
{
    if (self->type == QX_QRTZ && Shatters(self))
        self.Become(QX_PQRT);
    if (self->ctype != Barren)
        AbsorbSaltWater(sim, self);
    if (self->ctype > 0)
        Grow(sim, self);
    return Step::Continue;
}

Looks DrawQuartz(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // A `tmp` of 5 leaves the colour unchanged; 0 darkens it by 80 and 10 lightens it by 80.
    const int shade = (part.tmp - 5) * 16;
    look.AddColour(shade, shade, shade);
    return Looks::PerParticle;
}
