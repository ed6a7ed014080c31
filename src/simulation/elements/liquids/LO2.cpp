// Liquid oxygen: very cold, and fiercely flammable.

#include "simulation/elements/Elements.h"

// Starts at 80, about 10 degrees below the limit where it boils into QX_O2. No lower limit is set,
// so cooling never freezes it. Its Flammable of 5000 is 250 times that of oil.
Element_LO2::Element_LO2()
{
    Identifier = "DEFAULT_QX_LO2";
    Name = "LOXY";
    Description = "Liquid Oxygen. Very cold. Reacts with fire.";
    Colour = 0x80A0EF;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID;
    Weight = 30;
    Hardness = 0;
    Flammable = 5000;
    Explosive = 0;
    Meltable = 0;
    Temperature = 80;
    HeatConduct = 70;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 90.1f;
    HighTemperatureTransition = QX_O2;
}
