// Filter: colours the light that passes through it. `ctype` is its set of wavelengths, which drawing it derives from
// its temperature: one step from blue toward red for every 40 K above freezing.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Wavelengths.h"

namespace {

Looks DrawFilter(GraphicsContext&, Particle& part, ParticleLook& look)
{
    part.ctype = FilterWavelengths(part.temp);
    SetWavelengthColour(look, part.ctype);
    look.colA = 127;
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_BLEND;
    return Looks::PerParticle;
}

} // namespace

Element_FILT::Element_FILT()
{
    Identifier = "DEFAULT_QX_FILT";
    Name = "FILT";
    Description = "Filter for photons, changes the color.";
    Colour = 0x56;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NOAMBHEAT;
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

    Graphics = DrawFilter;
}
