// One pixel of an emitter's ray, which fades as `life` runs out. `tmp` is a RayKind, and `ctype` the wavelengths of the
// last filter that the ray crossed, if any.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Wavelengths.h"
#include "simulation/elements/electronics/Rays.h"

namespace {

Looks DrawRay(GraphicsContext&, Particle& part, ParticleLook& look)
{
    int alpha = 255;
    switch (part.tmp) {
    case RayPassing:
    case RayHeld:
        alpha = part.tmp == RayHeld ? part.life / 4 : part.life * 7;
        if (part.ctype)
            SetWavelengthColour(look, part.ctype);
        break;
    case RayErasing:
        alpha = part.life * 100;
        look.SetColour(255, 150, 50);
        break;
    }
    look.colA = std::min(alpha, 255);
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_BLEND | PMODE_GLOW;
    return Looks::PerParticle;
}

} // namespace

Element_BRAY::Element_BRAY()
{
    Identifier = "DEFAULT_QX_BRAY";
    Name = "BRAY";
    Description = "Ray Point. Rays create points when they collide.";
    Colour = 0xFFFFFF;
    MenuSection = SC_ELEC;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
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

    Graphics = DrawRay;
}
