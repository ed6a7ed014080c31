#include "simulation/elements/Elements.h"

Element_CBNW::Element_CBNW()
{
    Identifier = "DEFAULT_QX_CBNW";
    Name = "BUBW";
    Description = "Carbonated water. Slowly releases CO2.";
    Colour = 0x2030D0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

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
