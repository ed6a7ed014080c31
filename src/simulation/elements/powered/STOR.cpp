#include "simulation/elements/Elements.h"

Element_STOR::Element_STOR()
{
    Identifier = "DEFAULT_QX_STOR";
    Name = "STOR";
    Description = "Captures and stores a single particle. releases when charged with PSCN, also passes to PIPE.";
    Colour = 0x50DFDF;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
