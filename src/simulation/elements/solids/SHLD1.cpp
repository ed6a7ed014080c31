#include "simulation/elements/Elements.h"

Element_SHLD1::Element_SHLD1()
{
    Identifier = "DEFAULT_QX_SHLD1";
    Name = "SHLD";
    Description = "Shield, spark it to grow.";
    Colour = 0xAAAAAA;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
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

    HighPressure = 7;
    HighPressureTransition = QX_NONE;
}
