// Gas: very flammable, and condenses into oil under pressure.

#include "simulation/elements/Elements.h"

// Has no update or graphics function of its own: its behaviour comes entirely from the values in
// this record, with the transitions at the end turning it into oil or fire.
Element_GAS::Element_GAS()
{
    Identifier = "DEFAULT_QX_GAS";
    Name = "GAS";
    Description = "Diffuses quickly and flammable. Liquefies into OIL under pressure.";
    Colour = 0xE0FF20;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_NEUTPASS;
    Weight = 1;
    Hardness = 1;
    Flammable = 600;
    Explosive = 0;
    Meltable = 0;
    Temperature = 297.15f;
    HeatConduct = 42;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.75f;
    HotAir = 0.001f;

    HighPressure = 6;
    HighPressureTransition = QX_OIL;
    // Heat alone is enough, without a flame: gas at its starting 297.15 K ignites after warming by
    // about 276 K.
    HighTemperature = 573;
    HighTemperatureTransition = QX_FIRE;
}
