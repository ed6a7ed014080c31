#include "simulation/elements/Elements.h"

Element_FSEP::Element_FSEP()
{
    Identifier = "DEFAULT_QX_FSEP";
    Name = "FSEP";
    Description = "Fuse Powder. Burns slowly like FUSE.";
    Colour = 0x63AD5F;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 70;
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
