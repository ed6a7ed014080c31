// Breakable clone: as CLNE, but pressure breaks it loose. `life` is then the frames until it vanishes.

#include "simulation/elements/Elements.h"
#include "simulation/elements/special/Cloning.h"

namespace {

// Runs the ordinary clone update every frame and puts a breaking stage before it. Pressure above
// the limit gives the particle a lifetime, and from that same frame the air pushes it along. It
// goes on learning and copying while loose, until the countdown set by its life properties removes
// it.
Step UpdateBreakableClone(Simulation& sim, Self self)
{
    // Testing for 0 draws the lifetime just once; lasting pressure would otherwise keep renewing
    // it.
    if (self->life == 0 && self.Pressure() > ClonerBreakingPressure)
        self->life = BrokenClonerLife(sim);
    if (self->life != 0)
        DriftLoose(sim, self);
    return UpdateClone(sim, self);
}

} // namespace

Element_BCLN::Element_BCLN()
{
    Identifier = "DEFAULT_QX_BCLN";
    Name = "BCLN";
    Description = "Breakable Clone.";
    Colour = 0xFFD040;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 12;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateBreakableClone;
}
