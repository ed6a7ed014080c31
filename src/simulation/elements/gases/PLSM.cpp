// Plasma: burns as fire does, for `life` frames. `tmp` marks the plasma of fusion, and a `ctype` of NBLE the ionised
// noble gas.

#include "simulation/elements/Elements.h"
#include "simulation/elements/explosives/Fire.h"

namespace {

Looks PlasmaGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    DrawFlame(look, plasmaGradient, part.life);
    look.pixelMode |= PMODE_GLOW | PMODE_ADD;
    return Looks::PerParticle;
}

} // namespace

Element_PLSM::Element_PLSM()
{
    Identifier = "DEFAULT_QX_PLSM";
    Name = "PLSM";
    Description = "Plasma, extremely hot.";
    Colour = 0xBB99FF;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 10273.15f;
    HeatConduct = 5;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0;
    Gravity = -0.1f;
    Diffusion = 0.3f;
    HotAir = 0.001f;

    Update = UpdateFire;
    Graphics = PlasmaGraphics;
}
