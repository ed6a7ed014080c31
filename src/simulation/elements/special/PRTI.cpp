#include "simulation/elements/Elements.h"

Element_PRTI::Element_PRTI()
{
    Identifier = "DEFAULT_QX_PRTI";
    Name = "PRTI";
    Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
    Colour = 0xEB5917;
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
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.005f;
}
