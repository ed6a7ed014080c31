// Shield, second level: for `life` frames after a change it ignores sparks and coats itself with the first level.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Shield.h"

namespace {

Step UpdateShieldLayer2(Simulation& sim, Self self)
{
    // Surroundings is used because empty pixels matter here; they have to be handled first, before
    // the tests that look at a neighbour's type.
    for (const Neighbour neighbour : self.Surroundings<1>()) {
        if (!neighbour) {
            // Only a recently changed shield puts out a new coat. Once `life` has run down, gaps
            // beside it stay open.
            if (self->life > 0)
                sim.Spawn(neighbour.x, neighbour.y, QX_SHLD1);
        } else if (IsSparkedBy(self, neighbour)) {
            // A chance of 12.5%, less than half that of the first level, so each step up is harder
            // to reach.
            if (sim.rng.OneIn(8))
                SetShieldLevel(self, QX_SHLD3);
            EncaseSpark(sim, neighbour, ShieldRest);
        } else if (neighbour.type == QX_SHLD4 && sim.rng.Chance(2, 5)) {
            // Contact with the fourth level lifts this one to the third without any spark.
            SetShieldLevel(self, QX_SHLD3);
        }
    }
    return Step::Continue;
}

} // namespace

Element_SHLD2::Element_SHLD2()
{
    Identifier = "DEFAULT_QX_SHLD2";
    Name = "SHD2";
    Description = "Shield lvl 2.";
    Colour = 0x777777;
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

    HighPressure = 15;
    HighPressureTransition = QX_NONE;

    Update = UpdateShieldLayer2;
}
