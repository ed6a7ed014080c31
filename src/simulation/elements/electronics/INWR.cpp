// Insulated wire: a conductor that connects only with silicon and with itself, so that it can cross other wires.

#include "simulation/elements/Elements.h"

Element_INWR::Element_INWR()
{
    Identifier = "DEFAULT_QX_INWR";
    Name = "INWR";
    Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";
    Colour = 0x544141;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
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

    HighTemperature = 1687;
    HighTemperatureTransition = QX_LAVA;
}
