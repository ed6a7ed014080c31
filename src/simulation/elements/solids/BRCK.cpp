// Brick: breaks into stone under pressure. `tmp` is 1 while it borders a running powered pipe, which makes it glow.

#include "simulation/elements/Elements.h"

namespace {

// A `tmp` other than 1 leaves the look as it came in.
Looks DrawBrick(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp == 1) {
        // Blue is raised before SetFire reads the colour, so the flames carry the same tint. From
        // the plain 0x808080 it goes from 128 to 228.
        look.colB += 100;
        look.SetFire(40, look.colR, look.colG, look.colB);
        look.pixelMode |= FIRE_ADD;
    }
    return Looks::PerParticle;
}

} // namespace

Element_BRCK::Element_BRCK()
{
    Identifier = "DEFAULT_QX_BRCK";
    Name = "BRCK";
    Description = "Brick, breakable building material.";
    Colour = 0x808080;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_HOT_GLOW;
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

    // Brick sets no Update, so the code here changes its type only through these limits: stone by
    // pressure, lava by heat.
    HighPressure = 8.8f;
    HighPressureTransition = QX_STNE;
    HighTemperature = 1223;
    HighTemperatureTransition = QX_LAVA;

    Graphics = DrawBrick;
}
