// A plain powder that no menu offers.

#include "simulation/elements/Elements.h"

// Only constants are set here, with no Update or Graphics hook, so its behaviour rests on these
// numbers and the FALL_POWDER and TYPE_PART flags. MenuVisible is 0 and the section is a hidden
// one.
Element_116::Element_116()
{
    Identifier = "DEFAULT_QX_116";
    Name = "EQVE";
    Description = "A failed shared velocity test.";
    Colour = 0xFFE0A0;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 85;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;
}
