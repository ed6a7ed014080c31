// Insulator: keeps a spark from jumping over it, and conducts no heat.

#include "simulation/elements/Elements.h"

// Registers a solid with no update or drawing of its own. Sparks are stopped by Insulated in
// Sparks.h, which looks for this type halfway between two particles; HeatConduct of 0 keeps heat
// out.
Element_INSL::Element_INSL()
{
    Identifier = "DEFAULT_QX_INSL";
    Name = "INSL";
    Description = "Insulator, does not conduct heat and blocks electricity.";
    Colour = 0x9EA3B6;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 10;
    Flammable = 7;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
