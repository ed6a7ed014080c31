// Liquid nitrogen: vanishes as soon as it warms up.

#include "simulation/elements/Elements.h"

// Starts at 70.15, about midway in the narrow range from 63 to 77 where it stays liquid. State is
// ST_SOLID, although Falldown and Properties are those of a liquid.
Element_LNTG::Element_LNTG()
{
    Identifier = "DEFAULT_QX_LNTG";
    Name = "LN2";
    Description = "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.";
    Colour = 0x80A0DF;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID;
    Weight = 30;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 70.15f;
    HeatConduct = 70;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    LowTemperature = 63;
    LowTemperatureTransition = QX_NICE;
    // QX_NONE as the target leaves no particle behind, not even a gas.
    HighTemperature = 77;
    HighTemperatureTransition = QX_NONE;
}
