// Gravity bomb: on touching something, pulls with Newtonian gravity and then pushes harder. `life` is 0 until then, and
// counts the pulse down.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

constexpr int PullFrames = 40, PushFrames = 20;

Step UpdateGravityBomb(Simulation& sim, Self self)
{
    // Contact is looked for only while the bomb waits, so touching more things does not restart
    // the pulse. An ember does set it off, unlike the ordinary bomb.
    if (self->life <= 0)
        for (const Neighbour neighbour : self.Neighbours<1>())
            if (!IsAnyOf(neighbour.type, QX_GBMB, QX_BOMB, QX_CLNE, QX_PCLN, QX_DMND))
                self->life = PullFrames + PushFrames;
    // Written anew in each frame of the pulse. `life` from 60 to 21 gives 40 frames of mass 20,
    // and from 20 to 1 it gives 20 frames of -80: 800 of pull in all against 1600 of push.
    if (self->life > 0)
        self.In(sim.gravityMass) = self->life > PushFrames ? 20 : -80;
    return Step::Continue;
}

Looks DrawGravityBomb(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.pixelMode |= part.life > 0 ? PMODE_SPARK : PMODE_FLARE;
    return Looks::PerParticle;
}

} // namespace

Element_GBMB::Element_GBMB()
{
    Identifier = "DEFAULT_QX_GBMB";
    Name = "GBMB";
    Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Colour = 0x1144BB;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    // PROP_LIFE_KILL_DEC removes the bomb as the pulse ends, but not while it waits with a `life`
    // of 0.
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateGravityBomb;
    Graphics = DrawGravityBomb;
}
