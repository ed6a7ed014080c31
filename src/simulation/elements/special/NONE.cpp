#include "simulation/elements/Elements.h"

Element_NONE::Element_NONE()
{
    Identifier = "DEFAULT_QX_NONE";
    Name = "";
    Description = "Erases particles.";
    Colour = 0x000000;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = 0;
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
