#include "simulation/elements/Elements.h"

Element_GLOW::Element_GLOW()
{
    Identifier = "DEFAULT_QX_GLOW";
    Name = "GLOW";
    Description = "Glow, Glows under pressure.";
    Colour = 0x445464;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;
    Weight = 40;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 315.15f;
    HeatConduct = 44;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0;
}
