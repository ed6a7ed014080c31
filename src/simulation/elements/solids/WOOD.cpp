#include "simulation/elements/Elements.h"

Element_WOOD::Element_WOOD()
{
    Identifier = "DEFAULT_QX_WOOD";
    Name = "WOOD";
    Description = "Wood, flammable.";
    Colour = 0xC0A040;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
    Weight = 100;
    Hardness = 15;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 164;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 873;
    HighTemperatureTransition = QX_FIRE;
}
