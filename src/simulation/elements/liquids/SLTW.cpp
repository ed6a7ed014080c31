// Salt water: kills plants, slowly dissolves more salt, puts out fire and ignites rubidium. As a conductor it rests for
// `life` frames after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Water.h"

namespace {

// Every update visits the adjacent particles once and picks a reaction by type. Fire and rubidium
// go through Extinguish and IgniteOnRubidium, which water uses too, so a change there alters both
// liquids. Salt and plants are handled here, each on its own roll of the dice. Step::End leaves
// the loop at once when the water itself has been killed.
Step UpdateSaltWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        switch (neighbour.type) {
        case QX_FIRE:
            // Fire whose ctype is QX_WATR came from water and is spared. Other fire dies on
            // contact, and one time in 30 the water dies with it, so self must not be used again.
            if (!IsWaterFire(*neighbour) && Extinguish(sim, self, neighbour, 30) == Step::End)
                return Step::End;
            break;
        case QX_PLNT:
            if (sim.rng.OneIn(40))
                neighbour.Kill();
            break;
        case QX_SALT:
            if (sim.rng.OneIn(2000))
                neighbour.Become(QX_SLTW);
            break;
        case QX_RBDM:
        case QX_LRBD: IgniteOnRubidium(sim, self, 100); break;
        }
    }
    return Step::Continue;
}

} // namespace

Element_SLTW::Element_SLTW()
{
    Identifier = "DEFAULT_QX_SLTW";
    Name = "SLTW";
    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Colour = 0x4050F0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 75;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    // This is 21.1 degrees below the freezing point set in WATR.cpp, though both turn into the
    // same ice.
    LowTemperature = 252.05f;
    LowTemperatureTransition = QX_ICEI;
    HighTemperature = 383;
    HighTemperatureTransition = SpecialTransition;

    Update = UpdateSaltWater;
}
