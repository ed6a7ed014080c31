#include "simulation/elements/Elements.h"

Element_FRZW::Element_FRZW()
{
    Identifier = "DEFAULT_QX_FRZW";
    Name = "FRZW";
    Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
    Colour = 0x1020C0;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_PART;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 120;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 53;
    HighTemperatureTransition = QX_ICEI;
}
