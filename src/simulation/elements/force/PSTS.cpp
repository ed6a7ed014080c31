// Solid paste: what PSTE is while under pressure.

#include "simulation/elements/Elements.h"

// Registers a plain solid without an update function, which turns into PSTE when the pressure
// drops below 0.5.
Element_PSTS::Element_PSTS()
{
    Identifier = "DEFAULT_QX_PSTS";
    Name = "PSTS";
    Description = "Solid form of PSTE.";
    Colour = 0x776677;
    // Kept out of the menu, since it is the form that another element takes and not one to draw
    // with.
    MenuSection = SC_HIDDEN;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    LowPressure = 0.5f;
    LowPressureTransition = QX_PSTE;
}
