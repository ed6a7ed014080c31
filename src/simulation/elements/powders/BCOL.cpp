// Broken coal: smoulders like coal. `life` counts that down once it is below 100, and `tmp2` is the hottest temperature
// it has had.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Coal.h"

Element_BCOL::Element_BCOL()
{
    Identifier = "DEFAULT_QX_BCOL";
    Name = "BCOL";
    Description = "Broken Coal. Heavy particles, burns slowly.";
    Colour = 0x333333;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 90;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Temperature = R_TEMP;
    HeatConduct = 150;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateCoal;
    Graphics = DrawCoal;
}
