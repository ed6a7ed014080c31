// What boils, freezes and melts by touch or by pressure while heat is not simulated.

#include "simulation/elements/Elements.h"

namespace {

constexpr bool IsFlame(int type)
{
    return type == QX_FIRE || type == QX_LAVA;
}

constexpr bool IsFreshWater(int type)
{
    return type == QX_WATR || type == QX_DSTW;
}

// Each flame in reach draws separately, so more flames boil the water sooner: with three, the
// chance is 1 - 0.9^3, or about 27%.
void BoilFreshWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (IsFlame(neighbour.type) && sim.rng.OneIn(10))
            self.Become(QX_WTRV);
}

// A quarter of the hits leave salt and the rest steam. The scan goes on after a hit, so a later
// one can replace the first result.
void BoilSaltWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (IsFlame(neighbour.type) && sim.rng.OneIn(10))
            self.Become(sim.rng.OneIn(4) ? QX_SALT : QX_WTRV);
}

/// Ice and snow freeze the water around them; snow also melts in it.
void SpreadFrost(Simulation& sim, Self self, bool melts)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        // Salt water is passed over, so it neither freezes here nor melts snow.
        if (!IsFreshWater(neighbour.type))
            continue;
        if (sim.rng.OneIn(1000)) {
            self.Become(QX_ICEI);
            neighbour.Become(QX_ICEI);
        }
        // Drawn after freezing, so melting wins if both succeed. `melts` was settled before the
        // scan, so snow that has just become ice can still melt.
        if (melts && sim.rng.Chance(15, 1000))
            self.Become(QX_WATR);
    }
}

void CondenseSteam(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        const bool water = IsFreshWater(neighbour.type) || neighbour.type == QX_SLTW;
        const bool frost = neighbour.type == QX_SNOW || neighbour.type == QX_ICEI;
        if ((water || frost) && sim.rng.OneIn(1000)) {
            self.Become(QX_WATR);
            // Water is converted along with the steam, but frost needs a second draw, which makes
            // it one in a million per neighbour.
            if (water || sim.rng.OneIn(1000))
                neighbour.Become(QX_WATR);
        }
    }
    // Tested last, so high pressure gives DSTW even where the scan has just made WATR.
    if (self.Pressure() > 4)
        self.Become(QX_DSTW);
}

} // namespace

Step Element::UpdateLegacyMode(Simulation& sim, Self self)
{
    switch (self->type) {
    case QX_WATR:
    case QX_DSTW: BoilFreshWater(sim, self); break;
    case QX_SLTW: BoilSaltWater(sim, self); break;
    case QX_ICEI:
    case QX_SNOW: SpreadFrost(sim, self, self->type == QX_SNOW); break;
    case QX_WTRV: CondenseSteam(sim, self); break;
    // Oil turns to gas below -6 and gas back to oil above 6. Between the two limits each stays as
    // it is, so small swings in pressure don't flip it.
    case QX_OIL:
        if (self.Pressure() < -6)
            self.Become(QX_GAS);
        break;
    case QX_GAS:
        if (self.Pressure() > 6)
            self.Become(QX_OIL);
        break;
    case QX_DESL:
        if (self.Pressure() > 12) {
            self.Become(QX_FIRE);
            self->life = sim.rng.Between(120, 169);
        }
        break;
    }
    return Step::Continue;
}
