// Powered clone: copies what it first touched, while it is on. `life` is the state of Power.h; `ctype` and `tmp` are as
// in Cloning.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/powered/Power.h"
#include "simulation/elements/special/Cloning.h"

namespace {

Step UpdatePoweredClone(Simulation& sim, Self self)
{
    // Runs first, so that a PSCN spark seen in this frame already makes the clone copy in this
    // frame, and an NSCN spark stops it at once.
    PullPower(self, QX_PCLN);
    LearnUnlessWiring(sim, self);
    // PullPower returns nothing, so the state is read back from `life`. A fading clone has a life
    // above 0 but does not copy, although it still glows.
    if (self->life == PowerOn)
        ClonePowered(sim, self);
    return Step::Continue;
}

Looks DrawPoweredClone(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // The glow follows the countdown, so it dims step by step after switching off. Equal red and
    // green make it yellow, against the orange of PBCN.
    const int glow = PowerLevel(part) * 10;
    look.AddColour(glow, glow, 0);
    return Looks::PerParticle;
}

} // namespace

Element_PCLN::Element_PCLN()
{
    Identifier = "DEFAULT_QX_PCLN";
    Name = "PCLN";
    Description = "Powered clone. When activated, duplicates any particles it touches.";
    Colour = 0x3B3B0A;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePoweredClone;
    Graphics = DrawPoweredClone;
}
