#include "simulation/elements/Elements.h"

Element_DEST::Element_DEST()
{
    Identifier = "DEFAULT_QX_DEST";
    Name = "DEST";
    Description = "More destructive Bomb, can break through virtually anything.";
    Colour = 0xFF3311;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = 101;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 150;

    Advection = -0.05f;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.4f;
    Diffusion = 0;
    HotAir = 0;
}
