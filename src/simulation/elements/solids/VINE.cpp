// Vine: a tip that creeps into free space and leaves plant behind. `tmp2` is the hottest temperature that has wilted
// it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/solids/Wear.h"

namespace {

/// False when it found free space but could not grow there.
bool Creep(Simulation& sim, Self self)
{
    const Neighbour ahead = RandomNeighbour<1>(sim, self);
    if (IsOwnPixel(ahead))
        return true;
    if (sim.rng.OneIn(15)) {
        self.Become(QX_PLNT);
    } else if (!ahead) {
        Particle* tip = sim.Spawn(ahead.x, ahead.y, QX_VINE);
        if (!tip)
            return false;
        tip->temp = self->temp;
        self->tmp = 1;
        self.Become(QX_PLNT);
    }
    return true;
}

Step UpdateVine(Simulation& sim, Self self)
{
    if (Creep(sim, self))
        Wilt(*self);
    return Step::Continue;
}

} // namespace

Element_VINE::Element_VINE()
{
    Identifier = "DEFAULT_QX_VINE";
    Name = "VINE";
    Description = "Vine, can grow along WOOD.";
    Colour = 0x79A00;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 10;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 65;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 573;
    HighTemperatureTransition = QX_FIRE;

    Update = UpdateVine;
}
