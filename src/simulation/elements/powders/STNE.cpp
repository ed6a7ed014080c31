// Stone: heavy, and melts into lava.

#include "simulation/elements/Elements.h"

// Neither Update nor Graphics is set, so what sets stone apart is the numbers below, such as its
// weight of 90 against 75 for salt.
Element_STNE::Element_STNE()
{
    Identifier = "DEFAULT_QX_STNE";
    Name = "STNE";
    Description = "Heavy particles. Meltable.";
    Colour = 0xA0A0A0;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 90;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Temperature = R_TEMP;
    HeatConduct = 150;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    // In kelvin, so about 710 C.
    HighTemperature = 983;
    HighTemperatureTransition = QX_LAVA;
}
