#include "simulation/elements/Elements.h"

Element_DSTW::Element_DSTW()
{
    Identifier = "DEFAULT_QX_DSTW";
    Name = "DSTW";
    Description = "Distilled water, does not conduct electricity.";
    Colour = 0x1020C0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 23;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    LowTemperature = 273.15f;
    LowTemperatureTransition = QX_ICEI;
    HighTemperature = 373;
    HighTemperatureTransition = QX_WTRV;
}
