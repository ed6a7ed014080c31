// Hydrogen: burns unless it is highly compressed, makes oil and water with diesel under pressure, and fuses into noble
// gas.

#include "simulation/elements/Elements.h"
#include "simulation/elements/gases/Combustion.h"
#include "simulation/elements/gases/Fusion.h"

namespace {

// Pressure decides what becomes of the gas. Up to 45 it can burn through BurnBeside, above 8 it
// reacts with diesel first, and above 50 it can fuse with the values given here. Fuel at 2300 K,
// for example, leaves noble gas at 3050 to 3549 K.
constexpr LightFusion HydrogenFusion = {
    .result = QX_NBLE, .electronOdds = 10, .spectrum = 0x7C0000, .leastHeat = 750, .pressure = 30};

void BurnBeside(Simulation& sim, Self self, Neighbour neighbour)
{
    if (neighbour.type == QX_FIRE) {
        // The mark that oxygen leaves in the fire selects the hotter flame. Hydrogen then leaves
        // its own mark, by which oxygen recognises the mixture in turn, so the order in which the
        // two gases meet the fire does not matter.
        neighbour->temp = neighbour->tmp & BurnsOxygen ? OxyhydrogenFlame : 2473.15f;
        neighbour->tmp |= BurnsHydrogen;
    }
    // Lava with a `ctype` of BMTL does not light the gas.
    const bool ignitingLava = neighbour.type == QX_LAVA && neighbour->ctype != QX_BMTL;
    if (neighbour.type == QX_FIRE || ignitingLava || IsIgnitingPlasma(neighbour))
        BurnAs(sim, self, BurnsHydrogen);
}

Step UpdateHydrogen(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (neighbour.type == QX_DESL && self.Pressure() > 8) {
            neighbour.Become(QX_WATR);
            self.Become(QX_OIL);
        } else if (self.Pressure() <= 45) {
            // The limit lies below the 50 that fusion needs, so gas dense enough to fuse is not
            // burnt by a flame beside it.
            BurnBeside(sim, self, neighbour);
        }
    }
    if (self->temp > 2273.15 && self.Pressure() > 50 && sim.rng.OneIn(FusionOdds))
        HydrogenFusion.Fuse(sim, self);
    return Step::Continue;
}

} // namespace

Element_H2::Element_H2()
{
    Identifier = "DEFAULT_QX_H2";
    Name = "HYGN";
    Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
    Colour = 0x5070FF;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 3;
    HotAir = 0;

    Update = UpdateHydrogen;
}
