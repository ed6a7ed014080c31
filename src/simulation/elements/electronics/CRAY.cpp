#include "simulation/elements/Elements.h"

Element_CRAY::Element_CRAY()
{
    Identifier = "DEFAULT_QX_CRAY";
    Name = "CRAY";
    Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";
    Colour = 0xBBFF00;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
