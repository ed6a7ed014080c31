#include "simulation/elements/Elements.h"

Element_LCRY::Element_LCRY()
{
    Identifier = "DEFAULT_QX_LCRY";
    Name = "LCRY";
    Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
    Colour = 0x505050;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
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

    HighTemperature = 1273;
    HighTemperatureTransition = QX_BGLA;
}
