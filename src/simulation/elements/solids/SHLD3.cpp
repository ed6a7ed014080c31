// Shield, third level: hardens the first level and slowly grows into free space. It ignores sparks for `life` frames
// after a change.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Shield.h"

namespace {

// Handles each neighbour by the first case that fits: empty, spark, then first level.
Step UpdateShieldLayer3(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Surroundings<1>()) {
        if (!neighbour) {
            // The last argument sets how rare budding is; the fourth level passes 5500 and grows
            // more slowly.
            BudShield(sim, self, neighbour, 2500);
        } else if (IsSparkedBy(self, neighbour)) {
            // A chance of 0.6% for each spark, so the top level takes about 167 sparks on average.
            if (sim.rng.Chance(3, 500))
                SetShieldLevel(self, QX_SHLD4);
            EncaseSpark(sim, neighbour, ShieldRest);
        } else if (neighbour.type == QX_SHLD1 && IsFreshShield(self)) {
            SetShieldLevel(neighbour, QX_SHLD2);
        }
    }
    return Step::Continue;
}

} // namespace

Element_SHLD3::Element_SHLD3()
{
    Identifier = "DEFAULT_QX_SHLD3";
    Name = "SHD3";
    Description = "Shield lvl 3.";
    Colour = 0x444444;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 0;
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

    HighPressure = 25;
    HighPressureTransition = QX_NONE;

    Update = UpdateShieldLayer3;
}
