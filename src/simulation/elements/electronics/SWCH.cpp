#include "simulation/elements/Elements.h"

Element_SWCH::Element_SWCH()
{
    Identifier = "DEFAULT_QX_SWCH";
    Name = "SWCH";
    Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
    Colour = 0x103B11;
    MenuSection = SC_ELEC;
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
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
