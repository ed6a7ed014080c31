#include "simulation/elements/Elements.h"

Element_CLST::Element_CLST()
{
    Identifier = "DEFAULT_QX_CLST";
    Name = "CLST";
    Description = "Clay dust. Produces paste when mixed with water.";
    Colour = 0xE4A4A4;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 55;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.2f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 1256;
    HighTemperatureTransition = QX_LAVA;
}
