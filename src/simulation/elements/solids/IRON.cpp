#include "simulation/elements/Elements.h"

Element_IRON::Element_IRON()
{
    Identifier = "DEFAULT_QX_IRON";
    Name = "IRON";
    Description = "Rusts with salt, can be used for electrolysis of WATR.";
    Colour = 0x707070;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 50;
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
