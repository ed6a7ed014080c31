#include "simulation/elements/Elements.h"

Element_GPMP::Element_GPMP()
{
    Identifier = "DEFAULT_QX_GPMP";
    Name = "GPMP";
    Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
    Colour = 0xA3B3B;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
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
