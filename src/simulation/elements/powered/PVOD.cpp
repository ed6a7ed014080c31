// Powered void: while it is on, the move rules let it swallow what runs into it. `life` is the state of Power.h. A
// `ctype` limits it to that element, or with bit 0 of `tmp` to all others.

#include "simulation/elements/Elements.h"
#include "simulation/elements/powered/Power.h"

namespace {

Step UpdatePoweredVoid(Simulation&, Self self)
{
    PullPower(self, QX_PVOD);
    return Step::Continue;
}

Looks DrawPoweredVoid(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.colR += PowerLevel(part) * 16;
    return Looks::PerParticle;
}

} // namespace

Element_PVOD::Element_PVOD()
{
    Identifier = "DEFAULT_QX_PVOD";
    Name = "PVOD";
    Description = "Powered VOID. When activated, destroys entering particles.";
    Colour = 0x792020;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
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

    Update = UpdatePoweredVoid;
    Graphics = DrawPoweredVoid;
}
