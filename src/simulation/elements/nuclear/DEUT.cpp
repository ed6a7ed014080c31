#include "simulation/elements/Elements.h"

Element_DEUT::Element_DEUT()
{
    Identifier = "DEFAULT_QX_DEUT";
    Name = "DEUT";
    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Colour = 0x153F;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 31;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 251;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;
}
