#include "simulation/elements/Elements.h"

Element_MERC::Element_MERC()
{
    Identifier = "DEFAULT_QX_MERC";
    Name = "MERC";
    Description = "Mercury. Volume changes with temperature, Conductive.";
    Colour = 0x736B6D;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;
    Weight = 91;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;
}
