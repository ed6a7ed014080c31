// Powered pipe: a pipe that sparks on PSCN start, on NSCN stop and on INST reverse. Its fields are described in Pipe.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/force/Pipe.h"

Element_PPIP::Element_PPIP()
{
    Identifier = "DEFAULT_QX_PPIP";
    Name = "PPIP";
    Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
    Colour = 0x444466;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePipe;
    Graphics = DrawPipe;
}
