// Coal: smoulders for a long time, and breaks up some time after a pressure shock. `life` counts the smouldering down
// once it is below 100, `tmp` the breaking once it is below 40, and `tmp2` is the hottest temperature it has had.

#include "simulation/elements/solids/Coal.h"
#include "simulation/elements/Elements.h"

Element_COAL::Element_COAL()
{
    Identifier = "DEFAULT_QX_COAL";
    Name = "COAL";
    Description = "Coal, Burns very slowly. Gets red when hot.";
    Colour = 0x222222;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 200;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateCoal;
    Graphics = DrawCoal;
}
