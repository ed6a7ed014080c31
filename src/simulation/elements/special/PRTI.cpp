// Portal entrance: swallows the particles and sparks that touch it, for an exit of the same temperature to let out. Its
// fields are described in Portal.h.

#include "simulation/ElementTraits.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/special/Portal.h"

namespace {

// Checks the surrounding pixels one side at a time and moves what it finds there into the queue
// for its channel and that side, from which an exit takes it later. The whole particle is copied
// before the original is killed or, for a spark, turned back into its conductor, since either step
// changes it. Whether a side was open or took something in then drives the animation.
void Swallow(const Neighbour& traveller, Particle& place)
{
    place = *traveller;
    if (traveller.type == QX_SPRK)
        traveller.Become(traveller->ctype); // the wire stays
    else
        traveller.Kill();
}

/// Returns whether that side keeps the portal working: it is open, or something went in.
bool ServeSide(Simulation& sim, Self self, int side)
{
    const Neighbour matter = self.At(portalDirX[side], portalDirY[side]);
    const bool open = !matter;
    // Light is kept in a map of its own, so it is looked up when the pixel is empty or holds
    // something immovable.
    const Neighbour traveller = matter && (matter.element().Has(MovableTypes) || matter.type == QX_SPRK)
                                    ? matter
                                    : AsNeighbour(self, matter.dx, matter.dy, sim.photons[matter.y][matter.x]);
    // Figures walk in by themselves.
    if (!traveller || IsFigure(traveller.type))
        return open;
    // Has to come before Swallow, while the index still refers to the live soap particle.
    if (traveller.type == QX_SOAP)
        sim.DetachSoap(traveller.index);

    Particle* place = FreePlace(sim.portalParticles[self->tmp][side]);
    if (place)
        Swallow(traveller, *place);
    // With the queue full the traveller stays outside, and a blocked side then counts as not
    // working.
    return open || place;
}

Step UpdatePortalIn(Simulation& sim, Self self)
{
    // Must precede the loop, because ServeSide uses `tmp` to index the queues; a change in
    // temperature thus switches channel at once.
    self->tmp = ChannelOf(self->temp);
    bool working = false;
    // The |= still calls ServeSide after a side has reported success, so every side is served each
    // frame.
    for (int side = 0; side < PortalSides; side++)
        working |= ServeSide(sim, self, side);

    AnimatePortal(sim, *self, working, [&](int& radius, int& angle) {
        constexpr int InwardSpeed = 12;
        // Particles spiral inwards: one starting at radius 128 reaches 8 after ten steps, and the
        // next step puts it back on a random outer orbit. The test keeps the radius above 0.
        if (radius > InwardSpeed) {
            radius -= InwardSpeed;
            angle = (angle + 2) % OrbitAngles;
        } else {
            radius = sim.rng.Between(128, 255);
            angle = sim.rng.Below(OrbitAngles);
        }
    });
    return Step::Continue;
}

Looks DrawPortalIn(GraphicsContext&, Particle&, ParticleLook& look)
{
    return DrawPortal(look, EFFECT_GRAVIN, 255, 0);
}

} // namespace

Element_PRTI::Element_PRTI()
{
    Identifier = "DEFAULT_QX_PRTI";
    Name = "PRTI";
    Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
    Colour = 0xEB5917;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.005f;

    Update = UpdatePortalIn;
    Graphics = DrawPortalIn;
}
