// Dust: light and flammable. A positive `life` counts down to its end.

#include "simulation/elements/Elements.h"

Element_DUST::Element_DUST()
{
    Identifier = "DEFAULT_QX_DUST";
    Name = "DUST";
    Description = "Very light dust. Flammable.";
    Colour = 0xFFE0A0;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    // The countdown removes a grain when it brings `life` down to 0. A grain whose `life` is 0
    // from the start has nothing to count and stays.
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = 85;
    Hardness = 30;
    // Half the value of dead yeast, which turns into this dust when hot.
    Flammable = 10;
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

    Graphics = nullptr;
}
