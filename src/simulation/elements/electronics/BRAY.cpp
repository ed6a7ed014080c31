#include "simulation/elements/Elements.h"

Element_BRAY::Element_BRAY()
{
    Identifier = "DEFAULT_QX_BRAY";
    Name = "BRAY";
    Description = "Ray Point. Rays create points when they collide.";
    Colour = 0xFFFFFF;
    MenuSection = SC_ELEC;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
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
