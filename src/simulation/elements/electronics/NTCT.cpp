// A semiconductor that carries sparks from PSCN to NSCN only while it is hot. Sparks on METL nearby heat it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Sparks.h"

Element_NTCT::Element_NTCT()
{
    Identifier = "DEFAULT_QX_NTCT";
    Name = "NTCT";
    Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
    Colour = 0x505040;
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

    Update = UpdateSemiconductor;
}
