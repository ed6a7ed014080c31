// N-type silicon: a conductor that passes no spark to PSCN, and whose sparks switch things off.

#include "simulation/elements/Elements.h"

Element_NSCN::Element_NSCN()
{
    Identifier = "DEFAULT_QX_NSCN";
    Name = "NSCN";
    Description = "N-Type Silicon, Will not transfer current to P-Type Silicon.";
    Colour = 0x505080;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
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

    HighTemperature = 1687;
    HighTemperatureTransition = QX_LAVA;
}
