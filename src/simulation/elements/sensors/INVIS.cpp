// Invisible: a solid that the move rules open while the air pressure is high or low. `tmp` is 1 while it is open.

#include "simulation/ElementTraits.h"
#include "simulation/elements/Elements.h"

namespace {

Step UpdateInvisible(Simulation&, Self self)
{
    self->tmp = std::fabs(self.Pressure()) > InvisibleOpensAt;
    return Step::Continue;
}

Looks DrawInvisible(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp) {
        look.colA = 100;
        look.SetColour(15, 0, 150);
        look.pixelMode = PMODE_BLEND;
    }
    return Looks::PerParticle;
}

} // namespace

Element_INVIS::Element_INVIS()
{
    Identifier = "DEFAULT_QX_INVIS";
    Name = "INVS";
    Description = "Invisible to particles while under pressure.";
    Colour = 0xCCCC;
    MenuSection = SC_SENSOR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPASS;
    Weight = 100;
    Hardness = 15;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 164;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateInvisible;
    Graphics = DrawInvisible;
}
