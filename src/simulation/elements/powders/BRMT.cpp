#include "simulation/elements/Elements.h"

Element_BRMT::Element_BRMT()
{
    Identifier = "DEFAULT_QX_BRMT";
    Name = "BRMT";
    Description = "Broken metal. Created when iron rusts or when when metals break from pressure.";
    Colour = 0x705060;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 90;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 211;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 1273;
    HighTemperatureTransition = SpecialTransition;
}
