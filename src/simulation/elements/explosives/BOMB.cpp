#include "simulation/elements/Elements.h"

Element_BOMB::Element_BOMB()
{
    Identifier = "DEFAULT_QX_BOMB";
    Name = "BOMB";
    Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
    Colour = 0xFFF288;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_SPARKSETTLE;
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
