/*
 * Rolls once for whether the target gives way, weighs the acid's strength against the outcome, and
 * dissolves the target unless glass lies midway.
 */
#include "simulation/elements/liquids/Corrosion.h"

Step Corrode(Simulation& sim, Self acid, Neighbour target)
{
    if (target.type == QX_ACID || target.type == QX_CAUS)
        return Step::Continue;

    const int hardness = target.element().Hardness;
    const bool immune = target.type == QX_CLNE || target.type == QX_PCLN;
    const bool yields = !immune && sim.rng.Chance(hardness, 1000);
    // At exactly 50 the acid can still dissolve one yielding target, which leaves it at 49, but it
    // dies on one that resists.
    if (yields ? acid->life < SpentStrength : acid->life <= SpentStrength) {
        acid.Kill();
        return Step::End;
    }
    if (yields && sim.TypeAtMidpoint(acid.index, target.index, QX_GLAS) != QX_GLAS) {
        acid->life--;
        acid->temp += std::max(0.0f, (60 - float(hardness)) * 7);
        target.Kill();
    }
    return Step::Continue;
}
