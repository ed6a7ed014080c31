#include "simulation/elements/Elements.h"

Element_DMG::Element_DMG()
{
    Identifier = "DEFAULT_QX_DMG";
    Name = "DMG";
    Description = "Generates damaging pressure and breaks any elements it hits.";
    Colour = 0x88FF88;
    MenuSection = SC_FORCE;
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

    Advection = 0;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;
}
