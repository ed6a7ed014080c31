// Fuse: a spark or great heat lights it, and it burns slowly into plasma. A pressure shock crumbles it into powder.
// `life` times the burning and `tmp` the crumbling; each counts down once it is below 40.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/solids/Wear.h"

namespace {

constexpr int BurnsBelow = 40;
constexpr int PlasmaLife = 50;

bool IsLitBy(Simulation& sim, Self self, Neighbour neighbour)
{
    constexpr float FlashPoint = 973.15f;
    return neighbour.type == QX_SPRK || (self->temp >= FlashPoint && self->life > BurnsBelow && sim.rng.OneIn(20));
}

Step UpdateFuse(Simulation& sim, Self self)
{
    if (self->life <= 0) {
        self.Recreate(QX_PLSM);
        self->life = PlasmaLife;
        return Step::End;
    }
    if (self->life < BurnsBelow) {
        self->life--;
        if (Particle* plasma = sim.rng.OneIn(100) ? SpawnNearby(sim, self, QX_PLSM) : nullptr)
            plasma->life = PlasmaLife;
    }
    if (Crumbles(self, 2.7f)) {
        self.Recreate(QX_FSEP);
        return Step::End;
    }
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (IsLitBy(sim, self, neighbour))
            self->life = BurnsBelow - 1;
    return Step::Continue;
}

} // namespace

Element_FUSE::Element_FUSE()
{
    Identifier = "DEFAULT_QX_FUSE";
    Name = "FUSE";
    Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
    Colour = 0xA5706;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 200;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateFuse;
}
