#include "simulation/elements/Elements.h"

Element_NEUT::Element_NEUT()
{
    Identifier = "DEFAULT_QX_NEUT";
    Name = "NEUT";
    Description = "Neutrons. Interact with matter in odd ways.";
    Colour = 0x20E0FF;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = -1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 299.15f;
    HeatConduct = 60;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = -0.99f;
    Gravity = 0;
    Diffusion = 0.01f;
    HotAir = 0.002f;
}
