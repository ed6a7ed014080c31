#include "simulation/elements/Elements.h"

Element_FIRW::Element_FIRW()
{
    Identifier = "DEFAULT_QX_FIRW";
    Name = "FIRW";
    Description = "Fireworks! Colorful, set off by fire.";
    Colour = 0xFFA040;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 55;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.2f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;
}
