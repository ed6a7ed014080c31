#include "simulation/elements/Elements.h"

Element_VINE::Element_VINE()
{
    Identifier = "DEFAULT_QX_VINE";
    Name = "VINE";
    Description = "Vine, can grow along WOOD.";
    Colour = 0x79A00;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 10;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 65;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 573;
    HighTemperatureTransition = QX_FIRE;
}
