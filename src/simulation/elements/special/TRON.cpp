#include "simulation/elements/Elements.h"

Element_TRON::Element_TRON()
{
    Identifier = "DEFAULT_QX_TRON";
    Name = "TRON";
    Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Colour = 0xA9FF00;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 0;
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
