// A steam train: shuttles to and fro, and trails smoke.

#include "simulation/elements/Elements.h"

namespace {

// Does only the smoke: one spawn attempt per call, in the pixel at y - 1. The result of Spawn is
// dropped, so the train carries on whether or not smoke appeared. Nothing in this hook moves the
// train.
Step UpdateSteamTrain(Simulation& sim, Self self)
{
    sim.Spawn(self.x, self.y - 1, QX_SMKE);
    return Step::Continue;
}

} // namespace

Element_MORT::Element_MORT()
{
    Identifier = "DEFAULT_QX_MORT";
    Name = "MORT";
    Description = "Steam Train.";
    Colour = 0xE0E0E0;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_PART;
    Weight = -1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 299.15f;
    HeatConduct = 60;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = -0.99f;
    Gravity = 0;
    Diffusion = 0.01f;
    HotAir = 0.002f;

    Update = UpdateSteamTrain;
}
