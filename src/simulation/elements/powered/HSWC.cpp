// Heat switch: the particle pass lets it conduct heat only while it is on. `life` is the state of Power.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/powered/Power.h"

namespace {

Step UpdateHeatSwitch(Simulation&, Self self)
{
    PushPower(self, QX_HSWC);
    return Step::Continue;
}

Looks DrawHeatSwitch(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.colR += PowerLevel(part) * 19;
    return Looks::PerParticle;
}

} // namespace

Element_HSWC::Element_HSWC()
{
    Identifier = "DEFAULT_QX_HSWC";
    Name = "HSWC";
    Description = "Heat switch. Conducts heat only when activated.";
    Colour = 0x3B0A0A;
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

    Update = UpdateHeatSwitch;
    Graphics = DrawHeatSwitch;
}
