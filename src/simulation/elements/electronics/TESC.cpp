// Tesla coil: a conductor whose sparks throw lightning. `tmp` is the size of the coil.

#include "simulation/elements/Elements.h"

Element_TESC::Element_TESC()
{
    Identifier = "DEFAULT_QX_TESC";
    Name = "TESC";
    Description = "Tesla coil! Creates lightning when sparked.";
    Colour = 0x707040;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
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
