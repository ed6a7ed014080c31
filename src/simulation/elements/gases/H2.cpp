#include "simulation/elements/Elements.h"

Element_H2::Element_H2()
{
    Identifier = "DEFAULT_QX_H2";
    Name = "HYGN";
    Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
    Colour = 0x5070FF;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 3;
    HotAir = 0;
}
