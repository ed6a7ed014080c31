// Smoke: rises from fire, and clears after `life` frames.

#include "simulation/elements/Elements.h"

namespace {

// Draws all smoke alike: the function reads nothing from the particle, which is why it can return
// PerType. A look that depended on `life` or heat would have to return PerParticle, as that of
// plasma does.
Looks SmokeGraphics(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.SetColour(55, 55, 55);
    look.SetFire(75, 55, 55, 55);
    look.pixelMode = FIRE_BLEND;
    return Looks::PerType;
}

} // namespace

Element_SMKE::Element_SMKE()
{
    Identifier = "DEFAULT_QX_SMKE";
    Name = "SMKE";
    Description = "Smoke, created by fire.";
    Colour = 0x222222;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = 1;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 615.15f;
    HeatConduct = 88;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0;
    Gravity = -0.1f;
    Diffusion = 0;
    HotAir = 0.001f;

    // Smoke starts at 615.15 K, so warming by less than 10 K turns it back into fire.
    HighTemperature = 625;
    HighTemperatureTransition = QX_FIRE;

    Graphics = SmokeGraphics;
}
