// Never exists as a particle: its rule is one of the variants of LIFE, and this record only holds its ID.

#include "simulation/elements/Elements.h"

Element_146::Element_146()
{
    Identifier = "DEFAULT_QX_146";
    Name = "BRAN";
    Description = "Brian 6 S6/B246/3";
    Colour = 0xCCCC00;
    MenuSection = SC_LIFE;
    MenuVisible = 0;
    Enabled = 0;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 9000;
    HeatConduct = 40;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
