#include "simulation/elements/Elements.h"

Element_SPNG::Element_SPNG()
{
    Identifier = "DEFAULT_QX_SPNG";
    Name = "SPNG";
    Description = "Sponge, absorbs water. Is not a moving solid.";
    Colour = 0xFFBE30;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 30;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 2730;
    HighTemperatureTransition = QX_FIRE;
}
