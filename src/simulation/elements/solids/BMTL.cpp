#include "simulation/elements/Elements.h"

Element_BMTL::Element_BMTL()
{
    Identifier = "DEFAULT_QX_BMTL";
    Name = "BMTL";
    Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
    Colour = 0x505070;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighPressure = 1;
    HighPressureTransition = SpecialTransition;
    HighTemperature = 1273;
    HighTemperatureTransition = QX_LAVA;
}
