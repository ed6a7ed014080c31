#include "simulation/elements/Elements.h"

Element_PLNT::Element_PLNT()
{
    Identifier = "DEFAULT_QX_PLNT";
    Name = "PLNT";
    Description = "Plant, drinks water and grows.";
    Colour = 0xCAC00;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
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
