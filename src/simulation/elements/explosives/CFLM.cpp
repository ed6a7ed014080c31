// Cold flame: rises like fire, but at absolute zero. `life` is the time left to burn.

#include "simulation/elements/Elements.h"
#include "simulation/elements/explosives/Fire.h"

namespace {

Looks DrawColdFlame(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // Halving makes the flame move down the ramp at half the pace of its `life`: the 50 to 199
    // that C-5 hands out start at entries 25 to 99.
    DrawFlame(look, coldFlameGradient, part.life / 2);
    return Looks::PerParticle;
}

} // namespace

Element_CFLM::Element_CFLM()
{
    Identifier = "DEFAULT_QX_HFLM";
    Name = "CFLM";
    Description = "Sub-zero flame.";
    Colour = 0x8080FF;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    // It dies once `life` runs out, so whatever makes cold flame has to give it some.
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 2;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 0;
    HeatConduct = 88;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0;
    Gravity = -0.1f;
    Diffusion = 0;
    HotAir = 0.0005f;

    // There is no Update: cold flame lights nothing and leaves no smoke, and C-5 does its own
    // looking for it.
    Graphics = DrawColdFlame;
}
