// Instant wire: a spark from PSCN covers all of it at once, and leaves only into NSCN. It rests for `life` frames.

#include "simulation/elements/Elements.h"

Element_INST::Element_INST()
{
    Identifier = "DEFAULT_QX_INST";
    Name = "INST";
    Description = "Instantly conducts, PSCN to charge, NSCN to take.";
    Colour = 0x404039;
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
    Meltable = 1;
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
