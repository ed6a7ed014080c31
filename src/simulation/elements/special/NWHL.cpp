// White hole: repels by Newtonian gravity, and swallows only anti-air.

#include "simulation/elements/Elements.h"

namespace {

// Takes a fixed 0.1 from the gravity mass of its cell on each update, and a negative mass repels.
// Unlike the black hole it doesn't scale with `tmp`. Because it subtracts rather than assigns,
// white holes sharing a cell add up: ten of them contribute -1.
Step UpdateWhiteHole(Simulation& sim, Self self)
{
    self.In(sim.gravityMass) -= 0.1f;
    return Step::Continue;
}

} // namespace

Element_NWHL::Element_NWHL()
{
    Identifier = "DEFAULT_QX_NWHL";
    Name = "WHOL";
    Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";
    Colour = 0xFFFFFF;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 186;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateWhiteHole;
}
