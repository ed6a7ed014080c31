#include "simulation/elements/Elements.h"

Element_CONV::Element_CONV()
{
    Identifier = "DEFAULT_QX_CONV";
    Name = "CONV";
    Description = "Solid. Converts everything into whatever it first touches.";
    Colour = 0x0AAB0A;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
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
    HotAir = 0;
}
