#include "simulation/elements/Elements.h"

Element_GEL::Element_GEL()
{
    Identifier = "DEFAULT_QX_GEL";
    Name = "GEL";
    Description = "Gel. A liquid with variable viscosity and heat conductivity.";
    Colour = 0xFF9900;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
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
