#include "simulation/elements/Elements.h"

Element_SNOW::Element_SNOW()
{
    Identifier = "DEFAULT_QX_SNOW";
    Name = "SNOW";
    Description = "Light particles. Created when ICE breaks under pressure.";
    Colour = 0xC0E0FF;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_NEUTPASS | PROP_LIFE_DEC;
    Weight = 50;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 265.15f;
    HeatConduct = 46;

    Advection = 0.7f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;

    HighTemperature = 273;
    HighTemperatureTransition = SpecialTransition;
}
