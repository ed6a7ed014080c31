#include "simulation/elements/Elements.h"

Element_TSNS::Element_TSNS()
{
    Identifier = "DEFAULT_QX_TSNS";
    Name = "TSNS";
    Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
    Colour = 0xFD00D5;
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
