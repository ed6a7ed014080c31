#include "simulation/elements/Elements.h"

Element_PBCN::Element_PBCN()
{
    Identifier = "DEFAULT_QX_PBCN";
    Name = "PBCN";
    Description = "Powered breakable clone.";
    Colour = 0x3B1D0A;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 12;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
