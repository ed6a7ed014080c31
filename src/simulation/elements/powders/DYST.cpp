// Dead yeast: kills the live yeast that touches it, and crumbles to dust when hot.

#include "simulation/elements/Elements.h"

Element_DYST::Element_DYST()
{
    Identifier = "DEFAULT_QX_DYST";
    Name = "DYST";
    Description = "Dead Yeast.";
    Colour = 0xBBB0A0;
    MenuSection = SC_POWDERS;
    MenuVisible = 0;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 80;
    Hardness = 30;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 473;
    HighTemperatureTransition = QX_DUST;
}
