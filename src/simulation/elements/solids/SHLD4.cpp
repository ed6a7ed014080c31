#include "simulation/elements/Elements.h"

Element_SHLD4::Element_SHLD4()
{
    Identifier = "DEFAULT_QX_SHLD4";
    Name = "SHD4";
    Description = "Shield lvl 4.";
    Colour = 0x212121;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 0;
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

    HighPressure = 40;
    HighPressureTransition = QX_NONE;
}
