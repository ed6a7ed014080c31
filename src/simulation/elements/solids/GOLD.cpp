#include "simulation/elements/Elements.h"

Element_GOLD::Element_GOLD()
{
    Identifier = "DEFAULT_QX_GOLD";
    Name = "GOLD";
    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Colour = 0xDCAD2C;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 0;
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

    HighTemperature = 1337;
    HighTemperatureTransition = QX_LAVA;
}
