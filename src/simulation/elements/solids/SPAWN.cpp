// The point where the first stick figure appears. There is at most one.

#include "simulation/elements/Elements.h"

Element_SPAWN::Element_SPAWN()
{
    Identifier = "DEFAULT_QX_SPAWN";
    Name = "SPWN";
    Description = "STKM spawn point.";
    Colour = 0xAAAAAA;
    MenuSection = SC_SOLIDS;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
