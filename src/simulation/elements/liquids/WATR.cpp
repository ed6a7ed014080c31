// Water: dissolves salt, puts out fire and ignites rubidium. As a conductor it rests for `life` frames after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Water.h"

namespace {

// The loop in UpdateWater visits only neighbours in this set, and its switch then picks the
// reaction. A new reaction therefore needs an entry here as well as a case there, or it never
// runs. Step::End is returned only when putting out a fire has used up the water.
constexpr ElementSet ReactsWithWater = {QX_SALT, QX_RBDM, QX_LRBD, QX_FIRE, QX_SLTW};

Step UpdateWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.NeighboursWhere<1>(ReactsWithWater)) {
        switch (neighbour.type) {
        // The water turns salty 1 time in 50 and the grain follows in a third of those cases, so a
        // grain goes at 1 in 150 per contact.
        case QX_SALT: DissolveSalt(sim, self, neighbour); break;
        case QX_RBDM:
        case QX_LRBD: IgniteOnRubidium(sim, self, 100); break;
        case QX_FIRE:
            if (!IsWaterFire(*neighbour) && Extinguish(sim, self, neighbour, 30) == Step::End)
                return Step::End;
            break;
        case QX_SLTW:
            // Salt spreads without thinning out, as the salty neighbour stays as it is. With eight
            // such neighbours the chance is about 1 in 250 per update.
            if (sim.rng.OneIn(2000))
                self.Become(QX_SLTW);
            break;
        }
    }
    return Step::Continue;
}

} // namespace

Element_WATR::Element_WATR()
{
    Identifier = "DEFAULT_QX_WATR";
    Name = "WATR";
    Description = "Conducts electricity, freezes, and extinguishes fires.";
    Colour = 0x2030D0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_LIFE_DEC;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    LowTemperature = 273.15f;
    LowTemperatureTransition = QX_ICEI;
    HighTemperature = 373;
    HighTemperatureTransition = QX_WTRV;

    Update = UpdateWater;
}
