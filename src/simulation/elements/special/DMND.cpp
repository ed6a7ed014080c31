// Diamond: nothing melts, breaks or dissolves it.

#include "simulation/elements/Elements.h"

// Sets up a stationary solid with no update function and no temperature transition; its hardness,
// flammability, explosiveness and meltability are all 0. HeatConduct is 186, so it still takes
// part in heat exchange.
Element_DMND::Element_DMND()
{
    Identifier = "DEFAULT_QX_DMND";
    Name = "DMND";
    Description = "Diamond. Indestructible.";
    Colour = 0xCCFFFF;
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
    HeatConduct = 186;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
