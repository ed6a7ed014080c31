#include "simulation/elements/Elements.h"

Element_SING::Element_SING()
{
    Identifier = "DEFAULT_QX_SING";
    Name = "SING";
    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Colour = 0x242424;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 86;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.36f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = 0.12f;
    Diffusion = 0;
    HotAir = -0.001f;
}
