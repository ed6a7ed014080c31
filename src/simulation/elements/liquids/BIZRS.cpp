// Bizarre solid: melts when cooled. `ctype` is the spectrum of its colour.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Bizarre.h"

// Starts at 595.15, so a new piece must lose about 195 degrees before it melts.
Element_BIZRS::Element_BIZRS()
{
    Identifier = "DEFAULT_QX_BIZRS";
    Name = "BIZS";
    Description = "Bizarre solid.";
    Colour = 0x00E455;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Temperature = 595.15f;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    // Must match the limit at which the liquid freezes. If that were 380, a particle at 390 would
    // flip back and forth between the two.
    LowTemperature = 400;
    LowTemperatureTransition = QX_BIZR;

    Update = UpdateBizarre;
    Graphics = BizarreGraphics;
}
