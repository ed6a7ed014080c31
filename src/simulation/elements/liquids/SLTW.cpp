#include "simulation/elements/Elements.h"

Element_SLTW::Element_SLTW()
{
    Identifier = "DEFAULT_QX_SLTW";
    Name = "SLTW";
    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Colour = 0x4050F0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 75;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    LowTemperature = 252.05f;
    LowTemperatureTransition = QX_ICEI;
    HighTemperature = 383;
    HighTemperatureTransition = SpecialTransition;
}
