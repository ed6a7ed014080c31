#include "simulation/elements/Elements.h"

Element_CO2::Element_CO2()
{
    Identifier = "DEFAULT_QX_CO2";
    Name = "CO2";
    Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
    Colour = 0x666666;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_POWDER;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 88;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 1;
    HotAir = 0;

    LowTemperature = 194.65f;
    LowTemperatureTransition = QX_DRIC;
}
