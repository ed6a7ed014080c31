#include "simulation/elements/Elements.h"

Element_BOYL::Element_BOYL()
{
    Identifier = "DEFAULT_QX_BOYL";
    Name = "BOYL";
    Description = "Boyle, variable pressure gas. Expands when heated.";
    Colour = 0x0A3200;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 297.15f;
    HeatConduct = 42;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.18f;
    HotAir = 0;
}
