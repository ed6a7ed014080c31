#include "simulation/elements/Elements.h"

Element_ANAR::Element_ANAR()
{
    Identifier = "DEFAULT_QX_ANAR";
    Name = "ANAR";
    Description = "Anti-air. Very light dust, which behaves opposite gravity.";
    Colour = 0xFFFFEE;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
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

    Advection = -0.7f;
    AirDrag = -0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = -0.1f;
    Diffusion = 0;
    HotAir = 0;
}
