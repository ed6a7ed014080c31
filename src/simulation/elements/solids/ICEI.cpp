#include "simulation/elements/Elements.h"

Element_ICEI::Element_ICEI()
{
    Identifier = "DEFAULT_QX_ICEI";
    Name = "ICE";
    Description = "Crushes under pressure. Cools down air.";
    Colour = 0xA0C0FF;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 245.15f;
    HeatConduct = 46;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.0003f;

    HighPressure = 0.8f;
    HighPressureTransition = QX_SNOW;
    HighTemperature = 252.05f;
    HighTemperatureTransition = SpecialTransition;
}
