// Broken vibranium: the powder that anti-air dust makes of vibranium. It acts and uses its fields just as VIBR does.

#include "simulation/elements/Elements.h"
#include "simulation/elements/nuclear/Vibranium.h"

Element_BVBR::Element_BVBR()
{
    Identifier = "DEFAULT_QX_BVBR";
    Name = "BVBR";
    Description = "Broken vibranium.";
    Colour = 0x5000;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 67;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
    HeatConduct = 164;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateVibranium;
    Graphics = DrawVibranium;
}
