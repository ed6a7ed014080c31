// Shield, first level: grows around sparks and hardens. It ignores sparks for `life` frames after a change.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Shield.h"

namespace {

Step UpdateShieldLayer1(Simulation& sim, Self self)
{
    // Needs only occupied neighbours, since this level does not grow into empty pixels by itself;
    // its growth comes from EncaseSpark.
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (IsSparkedBy(self, neighbour)) {
            // Hardens in 27.5% of cases, but the spark is encased whether or not it does.
            if (sim.rng.Chance(11, 40))
                SetShieldLevel(self, QX_SHLD2);
            EncaseSpark(sim, neighbour, 0);
        } else if (neighbour.type == QX_SHLD3 && sim.rng.Chance(2, 5)) {
            // Rises by one level only, even beside the third, so hardness falls off in steps from
            // the core outward.
            SetShieldLevel(self, QX_SHLD2);
        }
    }
    return Step::Continue;
}

} // namespace

Element_SHLD1::Element_SHLD1()
{
    Identifier = "DEFAULT_QX_SHLD1";
    Name = "SHLD";
    Description = "Shield, spark it to grow.";
    Colour = 0xAAAAAA;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    // The weakest level: it vanishes above 7, where the later ones hold to 15, 25 and 40.
    HighPressure = 7;
    HighPressureTransition = QX_NONE;

    Update = UpdateShieldLayer1;
}
