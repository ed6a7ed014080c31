#include "simulation/elements/Elements.h"

Element_O2::Element_O2()
{
    Identifier = "DEFAULT_QX_O2";
    Name = "OXYG";
    Description = "Oxygen gas. Ignites easily.";
    Colour = 0x80A0FF;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 3;
    HotAir = 0;

    LowTemperature = 90;
    LowTemperatureTransition = QX_LO2;
}
