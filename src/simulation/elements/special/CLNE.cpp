// Clone: copies what it first touched, for ever. `ctype` and `tmp` are as in Cloning.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/special/Cloning.h"

Element_CLNE::Element_CLNE()
{
    Identifier = "DEFAULT_QX_CLNE";
    Name = "CLNE";
    Description = "Solid. Duplicates any particles it touches.";
    Colour = 0xFFD010;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateClone;
}
