#include "simulation/elements/Elements.h"

Element_NBLE::Element_NBLE()
{
    Identifier = "DEFAULT_QX_NBLE";
    Name = "NBLE";
    Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
    Colour = 0xEB4917;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_CONDUCTS | PROP_LIFE_DEC;
    Weight = 1;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 297.15f;
    HeatConduct = 106;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.75f;
    HotAir = 0.001f;
}
