// Paste: hardens under pressure, and bakes into brick.

#include "simulation/elements/Elements.h"

// Leaves the liquid state in two ways, to QX_PSTS by pressure or to QX_BRCK by heat. The pressure
// limit of 0.5 is a tenth of diesel's. Gel can also draw its water out, which leaves QX_CLST.
Element_PSTE::Element_PSTE()
{
    Identifier = "DEFAULT_QX_PSTE";
    Name = "PSTE";
    Description = "Colloid, Hardens under pressure.";
    Colour = 0xAA99AA;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID;
    Weight = 31;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighPressure = 0.5f;
    HighPressureTransition = QX_PSTS;
    HighTemperature = 747;
    HighTemperatureTransition = QX_BRCK;
}
