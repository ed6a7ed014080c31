// The particle pass grows it into a pattern of hearts.

#include "simulation/elements/Elements.h"

// Shares its constants with LOLZ, apart from names and colour, including the mix of ST_GAS and
// TYPE_SOLID. No Update is set, since the pattern is grown by the particle pass.
Element_LOVE::Element_LOVE()
{
    Identifier = "DEFAULT_QX_LOVE";
    Name = "LOVE";
    Description = "Love...";
    Colour = 0xFF30FF;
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
