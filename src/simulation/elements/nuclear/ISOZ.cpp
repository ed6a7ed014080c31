// Isotope-Z: a liquid that decays into photons under negative pressure, or when light falls on it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/nuclear/Radiation.h"

// Sets up the liquid and leaves its behaviour to UpdateIsotope, which the solid form uses as well,
// so a change to that function affects both.
Element_ISOZ::Element_ISOZ()
{
    Identifier = "DEFAULT_QX_ISOZ";
    Name = "ISOZ";
    Description = "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.";
    Colour = 0xAA30D0;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE;
    Weight = 24;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    // The solid melts only at 300 K, so between 160 K and 300 K the isotope stays in whichever
    // form it has.
    LowTemperature = 160;
    LowTemperatureTransition = QX_ISZS;

    Update = UpdateIsotope;
}
