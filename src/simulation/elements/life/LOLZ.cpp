// The particle pass grows it into a pattern of lettering.

#include "simulation/elements/Elements.h"

// State says gas, while Properties says solid and Falldown is FALL_NONE, so code that tests one
// sees something else than code that tests another. Advection, Gravity and Diffusion are all 0.
Element_LOLZ::Element_LOLZ()
{
    Identifier = "DEFAULT_QX_LOLZ";
    Name = "LOLZ";
    Description = "Lolz";
    Colour = 0x569212;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 373;
    HeatConduct = 40;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
