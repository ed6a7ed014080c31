// Pipe: carries particles to wherever its brick border was first opened. Its fields are described in Pipe.h.

#include "simulation/elements/force/Pipe.h"
#include "simulation/elements/Elements.h"

// Registers the fixed values of PIPE and leaves its behaviour to UpdatePipe and its drawing to
// DrawPipe.
Element_PIPE::Element_PIPE()
{
    Identifier = "DEFAULT_QX_PIPE";
    Name = "PIPE";
    Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE "
                  "generates and is useable.";
    Colour = 0x444444;
    MenuSection = SC_FORCE;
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
    // Just above ColdPipe (272.15) in Pipe.cpp, so a pipe drawn at this temperature builds a
    // border instead of taking its colour from the cold.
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

    HighPressure = 10;
    HighPressureTransition = QX_BRMT;

    Update = UpdatePipe;
    Graphics = DrawPipe;
}
