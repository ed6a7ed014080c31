#include "simulation/elements/Elements.h"

Element_WARP::Element_WARP()
{
    Identifier = "DEFAULT_QX_WARP";
    Name = "WARP";
    Description = "Displaces other elements.";
    Colour = 0x101010;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 1;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 100;

    Advection = 0.8f;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 3;
    HotAir = 0;
}
