// Fuse powder: a spark or heat lights it, and it burns down into plasma. `life` is above 40 while it is unlit, and
// counts down from 39 while it burns.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

// Lighting needs a life above this and burning needs one below it, so a grain at exactly 40 does
// neither.
constexpr int Unlit = 40;
constexpr int PlasmaLife = 50;
constexpr double IgnitionPoint = 673.15;

Step UpdateFusePowder(Simulation& sim, Self self)
{
    // Tested before the burning branch, because 0 is also below Unlit and would otherwise be
    // counted down further. The plasma's life is set only if Recreate succeeds, but the update
    // ends either way.
    if (self->life <= 0) {
        if (self.Recreate(QX_PLSM))
            self->life = PlasmaLife;
        return Step::End;
    }
    if (self->life < Unlit) {
        self->life--;
        // A grain lit at 39 spends 39 frames in this branch, so it makes about four tries at
        // throwing off plasma before it turns into plasma itself.
        if (sim.rng.OneIn(10))
            if (Particle* plasma = SpawnNearby(sim, self, QX_PLSM))
                plasma->life = PlasmaLife;
        return Step::Continue;
    }
    // The heat test sits inside the loop, so a hot grain rolls once for each neighbour visited,
    // not once a frame. Lighting sets life to 39, which fails the test against Unlit and so stops
    // further rolls.
    for (const Neighbour neighbour : self.Neighbours<2>())
        if ((neighbour.type == QX_SPRK || self->temp >= IgnitionPoint) && self->life > Unlit && sim.rng.OneIn(15))
            self->life = Unlit - 1;
    return Step::Continue;
}

} // namespace

Element_FSEP::Element_FSEP()
{
    Identifier = "DEFAULT_QX_FSEP";
    Name = "FSEP";
    Description = "Fuse Powder. Burns slowly like FUSE.";
    Colour = 0x63AD5F;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 70;
    Hardness = 30;
    Flammable = 0;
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

    Update = UpdateFusePowder;
}
