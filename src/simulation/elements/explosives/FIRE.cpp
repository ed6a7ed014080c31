// Fire: lights what is flammable, and ends as smoke once it has cooled. `life` is the time left to burn, `tmp` records
// whether it has fed on hydrogen and on oxygen, and a `ctype` of WATR marks fire that water does not put out.

#include "simulation/elements/explosives/Fire.h"
#include "simulation/elements/Elements.h"

namespace {

Looks DrawFire(GraphicsContext&, Particle& part, ParticleLook& look)
{
    DrawFlame(look, flameGradient, part.life);
    return Looks::PerParticle;
}

} // namespace

Element_FIRE::Element_FIRE()
{
    Identifier = "DEFAULT_QX_FIRE";
    Name = "FIRE";
    Description = "Ignites flammable materials. Heats air.";
    Colour = 0xFF1000;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_POWDER;
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 2;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 695.15f;
    HeatConduct = 88;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0;
    Gravity = -0.1f;
    Diffusion = 0;
    HotAir = 0.001f;

    HighTemperature = 2773;
    HighTemperatureTransition = QX_PLSM;

    Update = UpdateFire;
    Graphics = DrawFire;
}
