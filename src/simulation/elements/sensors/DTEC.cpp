#include "simulation/elements/Elements.h"

Element_DTEC::Element_DTEC()
{
    Identifier = "DEFAULT_QX_DTEC";
    Name = "DTEC";
    Description = "Detector, creates a spark when something with its ctype is nearby.";
    Colour = 0xFD9D18;
    MenuSection = SC_SENSOR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.96f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
