// Oil: flammable, and boils into gas.

#include "simulation/elements/Elements.h"

// No limit here leads to fire: burning rests on Flammable, and heat past 333 makes gas instead.
// Diesel, whose limit of 335 is almost the same, turns into fire there. No freezing point is set.
Element_OIL::Element_OIL()
{
    Identifier = "DEFAULT_QX_OIL";
    Name = "OIL";
    Description = "Flammable, turns into GAS at low pressure or high temperature. Can be formed with NEUT and NITR.";
    Colour = 0x404010;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 20;
    Hardness = 5;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 42;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 333;
    HighTemperatureTransition = QX_GAS;
}
