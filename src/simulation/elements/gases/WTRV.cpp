#include "simulation/elements/Elements.h"

Element_WTRV::Element_WTRV()
{
    Identifier = "DEFAULT_QX_WTRV";
    Name = "WTRV";
    Description = "Steam. Produced from hot water.";
    Colour = 0xA0A0FF;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 4;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 395.15f;
    HeatConduct = 48;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;

    LowTemperature = 371;
    LowTemperatureTransition = SpecialTransition;
}
