#include "simulation/elements/Elements.h"

Element_FOG::Element_FOG()
{
    Identifier = "DEFAULT_QX_FOG";
    Name = "FOG";
    Description = "Fog, created when an electric current is passed through RIME.";
    Colour = 0xAAAAAA;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_LIFE_DEC;
    Weight = 1;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 243.15f;
    HeatConduct = 100;

    Advection = 0.8f;
    AirDrag = 0;
    AirLoss = 0.4f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.99f;
    HotAir = 0;

    HighTemperature = 373.15f;
    HighTemperatureTransition = QX_WTRV;
}
