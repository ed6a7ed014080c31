#include "simulation/elements/Elements.h"

Element_SOAP::Element_SOAP()
{
    Identifier = "DEFAULT_QX_SOAP";
    Name = "SOAP";
    Description = "Soap. Creates bubbles. Washes off deco color.";
    Colour = 0xF5F5DC;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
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

    HighTemperature = -1;
}
