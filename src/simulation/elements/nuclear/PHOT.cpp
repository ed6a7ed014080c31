#include "simulation/elements/Elements.h"

Element_PHOT::Element_PHOT()
{
    Identifier = "DEFAULT_QX_PHOT";
    Name = "PHOT";
    Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. "
                  "Ignites flammable materials.";
    Colour = 0xFFFFFF;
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
    Temperature = 1195.15f;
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
