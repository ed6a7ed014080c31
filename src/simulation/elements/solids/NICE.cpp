// Nitrogen ice: melts into liquid nitrogen at the slightest warmth.

#include "simulation/elements/Elements.h"

Element_NICE::Element_NICE()
{
    Identifier = "DEFAULT_QX_NICE";
    Name = "NICE";
    Description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly.";
    Colour = 0xC0E0FF;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    // Starts 28.1 K below its melting limit; anything placed above 63.1 K would not stay solid.
    Temperature = 35;
    HeatConduct = 46;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.0005f;

    // The only transition set here, and with no Update either, warming is the one way this code
    // lets it change.
    HighTemperature = 63.1f;
    HighTemperatureTransition = QX_LNTG;
}
