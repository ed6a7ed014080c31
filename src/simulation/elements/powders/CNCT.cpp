// Concrete: a powder that stacks up steeply, and melts into lava.

#include "simulation/elements/Elements.h"

// Sets no Update or Graphics of its own: how it falls, piles up and melts is described by the
// values below.
Element_CNCT::Element_CNCT()
{
    Identifier = "DEFAULT_QX_CNCT";
    Name = "CNCT";
    Description = "Concrete, stronger than stone.";
    Colour = 0xC0C0C0;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_HOT_GLOW;
    Weight = 55;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 100;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    // About 850 degrees Celsius, so it melts before clay dust, which holds until 1256.
    HighTemperature = 1123;
    HighTemperatureTransition = QX_LAVA;
}
