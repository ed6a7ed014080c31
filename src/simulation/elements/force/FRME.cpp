// Frame: a line of it across a piston's tip moves as one piece. With `tmp` 0 it is sticky, and drags back what it
// touches.

#include "simulation/elements/Elements.h"

namespace {

Looks DrawFrame(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp)
        look.AddColour(30, 30, 30);
    return Looks::PerParticle;
}

} // namespace

Element_FRME::Element_FRME()
{
    Identifier = "DEFAULT_QX_FRME";
    Name = "FRME";
    Description = "Frame, can be used with pistons to push many particles.";
    Colour = 0x999988;
    MenuSection = SC_FORCE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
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
    HotAir = 0;

    Graphics = DrawFrame;
}
