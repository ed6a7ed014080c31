// Vibranium: stores heat, pressure and radiation, and explodes some time after it is full. `tmp` is the stored energy,
// `life` the running fuse or 0, and `tmp2` is not 0 once cold flame has defused it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/nuclear/Vibranium.h"

Element_VIBR::Element_VIBR()
{
    Identifier = "DEFAULT_QX_VIBR";
    Name = "VIBR";
    Description = "Vibranium. Stores energy and releases it in violent explosions.";
    Colour = 0x5000;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.85f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateVibranium;
    Graphics = DrawVibranium;
}
