// A drain for what moves into it. A `ctype` limits it to that element or, when `tmp` is odd, to all others.

#include "simulation/elements/Elements.h"

Element_VOID::Element_VOID()
{
    Identifier = "DEFAULT_QX_VOID";
    Name = "VOID";
    Description = "Hole, will drain away any particles.";
    Colour = 0x790B0B;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.0003f;
}
