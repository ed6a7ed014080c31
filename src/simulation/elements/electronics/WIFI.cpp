#include "simulation/elements/Elements.h"

Element_WIFI::Element_WIFI()
{
    Identifier = "DEFAULT_QX_WIFI";
    Name = "WIFI";
    Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
    Colour = 0x40A060;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighPressure = 15;
    HighPressureTransition = QX_BRMT;
}
