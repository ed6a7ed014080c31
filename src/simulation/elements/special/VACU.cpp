// Vacuum: sucks in the air, and swallows what moves into it along with half of its heat.

#include "simulation/elements/Elements.h"

Element_BHOL::Element_BHOL()
{
    Identifier = "DEFAULT_QX_BHOL";
    Name = "VACU";
    Description = "Vacuum, sucks in other particles and heats up.";
    Colour = 0x303030;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 365.15f;
    HeatConduct = 255;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.01f;
}
