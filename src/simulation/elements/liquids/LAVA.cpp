// Lava: anything molten. It sets things alight as fire does. `ctype` is what it sets as, and `life` its brightness,
// which follows its temperature. Molten thermite and plutonium stay hot for `tmp` more frames.

#include "simulation/elements/Elements.h"
#include "simulation/elements/explosives/Fire.h"

namespace {

Looks LavaGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.SetColour(std::min(2 * part.life + 224, 255), std::min(part.life + 80, 192),
                   std::min(part.life / 2 + 16, 128));
    look.SetFire(40, look.colR, look.colG, look.colB);
    look.pixelMode |= FIRE_ADD | PMODE_BLUR;
    return Looks::PerParticle;
}

} // namespace

Element_LAVA::Element_LAVA()
{
    Identifier = "DEFAULT_QX_LAVA";
    Name = "LAVA";
    Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, "
                  "solidifies when cold.";
    Colour = 0xE05010;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;
    Weight = 45;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 1795.15f;
    HeatConduct = 60;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0.0003f;

    LowTemperature = 3695;
    LowTemperatureTransition = SpecialTransition;

    Update = UpdateFire;
    Graphics = LavaGraphics;
}
