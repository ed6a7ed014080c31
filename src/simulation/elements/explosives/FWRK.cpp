#include "simulation/elements/Elements.h"

Element_FWRK::Element_FWRK()
{
    Identifier = "DEFAULT_QX_FWRK";
    Name = "FWRK";
    Description = "Original version of fireworks, activated by heat/neutrons.";
    Colour = 0x666666;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 97;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 100;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.4f;
    Diffusion = 0;
    HotAir = 0;
}
