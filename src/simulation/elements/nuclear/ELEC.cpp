#include "simulation/elements/Elements.h"

Element_ELEC::Element_ELEC()
{
    Identifier = "DEFAULT_QX_ELEC";
    Name = "ELEC";
    Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
    Colour = 0xDFEFFF;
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
    Temperature = 495.15f;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = -0.99f;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;
}
