// Metal: the plain conductor. Like every conductor it rests for `life` frames after a spark.

#include "simulation/elements/Elements.h"

Element_METL::Element_METL()
{
    Identifier = "DEFAULT_QX_METL";
    Name = "METL";
    Description = "The basic conductor. Meltable.";
    Colour = 0x404060;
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

    HighTemperature = 1273;
    HighTemperatureTransition = QX_LAVA;
}
