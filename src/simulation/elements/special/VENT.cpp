// Vent: blows out air, and swallows only anti-air.

#include "simulation/elements/Elements.h"

// Sets constants alone, assigning no Update or Graphics function, for a solid that neither falls
// nor drifts. HotAir is positive, the mirror of the -0.01 in VACU, so the sign alone separates
// blowing from sucking there.
Element_WHOL::Element_WHOL()
{
    Identifier = "DEFAULT_QX_WHOL";
    Name = "VENT";
    Description = "Air vent, creates pressure and pushes other particles away.";
    Colour = 0xEFEFEF;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 279.15f;
    HeatConduct = 255;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0.01f;
}
