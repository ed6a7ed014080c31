#include "simulation/elements/Elements.h"

Element_GBMB::Element_GBMB()
{
    Identifier = "DEFAULT_QX_GBMB";
    Name = "GBMB";
    Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Colour = 0x1144BB;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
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
}
