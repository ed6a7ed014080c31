// Molten wax: hardens as it cools, and burns when very hot.

#include "simulation/elements/Elements.h"

// Starts at 323.15, only about 5 degrees above the limit where it hardens, so a little cooling is
// enough.
Element_MWAX::Element_MWAX()
{
    Identifier = "DEFAULT_QX_MWAX";
    Name = "MWAX";
    Description = "Liquid Wax. Hardens into WAX at 45 degrees.";
    Colour = 0xE0E0AA;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID;
    Weight = 25;
    Hardness = 2;
    Flammable = 5;
    Explosive = 0;
    Meltable = 0;
    Temperature = 323.15f;
    HeatConduct = 44;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0.000001f;

    // In kelvin, 318 is about 45 degrees Celsius, which agrees with the description. Between the
    // two limits it stays liquid.
    LowTemperature = 318;
    LowTemperatureTransition = QX_WAX;
    HighTemperature = 673;
    HighTemperatureTransition = QX_FIRE;
}
