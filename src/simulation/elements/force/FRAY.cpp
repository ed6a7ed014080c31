#include "simulation/elements/Elements.h"

Element_FRAY::Element_FRAY()
{
    Identifier = "DEFAULT_QX_FRAY";
    Name = "FRAY";
    Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
    Colour = 0xBBFF;
    MenuSection = SC_FORCE;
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
    Temperature = 293.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
