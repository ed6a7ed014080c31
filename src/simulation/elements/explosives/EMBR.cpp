#include "simulation/elements/Elements.h"

Element_EMBR::Element_EMBR()
{
    Identifier = "DEFAULT_QX_EMBR";
    Name = "EMBR";
    Description = "Sparks. Formed by explosions.";
    Colour = 0xFFF288;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 773.15f;
    HeatConduct = 29;

    Advection = 0.4f;
    AirDrag = 0.001f;
    AirLoss = 0.99f;
    Loss = 0.9f;
    Collision = 0;
    Gravity = 0.07f;
    Diffusion = 0;
    HotAir = 0;
}
