// Diesel: catches fire from heat or pressure.

#include "simulation/elements/Elements.h"

// Has no Update hook: how it burns is set by the limits at the end and by a Flammable of 2, a
// tenth of oil's.
Element_DESL::Element_DESL()
{
    Identifier = "DEFAULT_QX_DESL";
    Name = "DESL";
    Description = "Liquid diesel. Explodes under high pressure and temperatures.";
    Colour = 0x440000;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID;
    Weight = 15;
    Hardness = 5;
    Flammable = 2;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 42;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    // Pressure and heat are separate triggers, and either is enough. Both lead straight to fire,
    // with no gas in between.
    HighPressure = 5;
    HighPressureTransition = QX_FIRE;
    HighTemperature = 335;
    HighTemperatureTransition = QX_FIRE;
}
