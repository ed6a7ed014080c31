#include "simulation/elements/Elements.h"

Element_GRAV::Element_GRAV()
{
    Identifier = "DEFAULT_QX_GRAV";
    Name = "GRAV";
    Description = "Very light dust. Changes colour based on velocity.";
    Colour = 0xFFE0A0;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 85;
    Hardness = 30;
    Flammable = 10;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
