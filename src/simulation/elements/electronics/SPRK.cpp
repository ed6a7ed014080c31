#include "simulation/elements/Elements.h"

Element_SPRK::Element_SPRK()
{
    Identifier = "DEFAULT_QX_SPRK";
    Name = "SPRK";
    Description =
        "Electricity. The basis of all electronics in KSO, travels along wires and other conductive elements.";
    Colour = 0xFFFF80;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0.001f;
}
