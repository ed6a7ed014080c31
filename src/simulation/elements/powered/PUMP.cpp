#include "simulation/elements/Elements.h"

Element_PUMP::Element_PUMP()
{
    Identifier = "DEFAULT_QX_PUMP";
    Name = "PUMP";
    Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
    Colour = 0xA0A3B;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 10;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
