// Salt: the waters and snow dissolve it.

#include "simulation/elements/Elements.h"

// No Update is set here. The reaction with snow is run from the snow's side, by UpdateSnow, which
// turns both grains into QX_SLTW.
Element_SALT::Element_SALT()
{
    Identifier = "DEFAULT_QX_SALT";
    Name = "SALT";
    Description = "Salt, dissolves in water.";
    Colour = 0xFFFFFF;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 75;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Temperature = R_TEMP;
    HeatConduct = 110;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    // In kelvin, so about 900 C. This is 190 degrees above the point at which STNE melts.
    HighTemperature = 1173;
    HighTemperatureTransition = QX_LAVA;
}
