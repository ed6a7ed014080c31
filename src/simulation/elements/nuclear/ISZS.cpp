// Solid isotope-Z: draws in air, and decays into photons under negative pressure or when light falls on it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/nuclear/Radiation.h"

Element_ISZS::Element_ISZS()
{
    Identifier = "DEFAULT_QX_ISZS";
    Name = "ISZS";
    Description = "Solid form of ISOZ, slowly decays into PHOT.";
    Colour = 0x662089;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Temperature = 140;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.0007f;

    HighTemperature = 300;
    HighTemperatureTransition = QX_ISOZ;

    Update = UpdateIsotope;
}
