#include "simulation/elements/Elements.h"

Element_WIRE::Element_WIRE()
{
    Identifier = "DEFAULT_QX_WIRE";
    Name = "WWLD";
    Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
    Colour = 0xFFCC00;
    MenuSection = SC_ELEC;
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
    HeatConduct = 250;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
