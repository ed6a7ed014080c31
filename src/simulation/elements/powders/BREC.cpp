#include "simulation/elements/Elements.h"

Element_BREC::Element_BREC()
{
    Identifier = "DEFAULT_QX_BREC";
    Name = "BREL";
    Description =
        "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.";
    Colour = 0x707060;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 90;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 211;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.18f;
    Diffusion = 0;
    HotAir = 0;
}
