#include "simulation/elements/Elements.h"

Element_DLAY::Element_DLAY()
{
    Identifier = "DEFAULT_QX_DLAY";
    Name = "DLAY";
    Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
    Colour = 0x753590;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 277.15f;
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
