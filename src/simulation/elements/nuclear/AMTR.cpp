#include "simulation/elements/Elements.h"

Element_AMTR::Element_AMTR()
{
    Identifier = "DEFAULT_QX_AMTR";
    Name = "AMTR";
    Description = "Anti-Matter, destroys a majority of particles.";
    Colour = 0x808080;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_PART;
    Weight = 100;
    Hardness = 0;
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
    Diffusion = 1;
    HotAir = 0;
}
