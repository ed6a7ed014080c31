#include "simulation/elements/Elements.h"

Element_ACID::Element_ACID()
{
    Identifier = "DEFAULT_QX_ACID";
    Name = "ACID";
    Description = "Dissolves almost everything.";
    Colour = 0xED55FF;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_DEADLY;
    Weight = 10;
    Hardness = 1;
    Flammable = 40;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 34;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;
}
