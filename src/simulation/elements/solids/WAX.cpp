// Wax: melts in mild heat.

#include "simulation/elements/Elements.h"

// Sets up a stationary solid with no update or drawing function of its own; what it does comes
// from these constants, chiefly the change into QX_MWAX at a HighTemperature of 319 kelvin, about
// 46 degrees Celsius.
Element_WAX::Element_WAX()
{
    Identifier = "DEFAULT_QX_WAX";
    Name = "WAX";
    Description = "Wax. Melts at moderately high temperatures.";
    Colour = 0xF0F0BB;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 10;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 44;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 319;
    HighTemperatureTransition = QX_MWAX;
}
