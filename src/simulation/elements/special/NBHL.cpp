// Black hole: attracts by Newtonian gravity, and swallows what moves into it. `tmp` is its mass in thousandths.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateBlackHole(Simulation& sim, Self self)
{
    self.In(sim.gravityMass) += ClampFloat(float(self->tmp) * 0.001f, 0.1f, 51.2f);
    return Step::Continue;
}

} // namespace

Element_NBHL::Element_NBHL()
{
    Identifier = "DEFAULT_QX_NBHL";
    Name = "BHOL";
    Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
    Colour = 0x202020;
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

    Update = UpdateBlackHole;
}
