#include "simulation/elements/Elements.h"

Element_EXOT::Element_EXOT()
{
    Identifier = "DEFAULT_QX_EXOT";
    Name = "EXOT";
    Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
    Colour = 0x404040;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 46;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 250;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0.0003f;
}
