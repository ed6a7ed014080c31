// Electrode: a conductor whose sparks arc to the nearest idle electrode, however far away.

#include "simulation/elements/Elements.h"

Element_ETRD::Element_ETRD()
{
    Identifier = "DEFAULT_QX_ETRD";
    Name = "ETRD";
    Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
    Colour = 0x404040;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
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
