// Oxygen: feeds fire. At the limits of heat and pressure, and in strong gravity, it fuses into metal.

#include "simulation/elements/Elements.h"
#include "simulation/elements/gases/Combustion.h"
#include "simulation/elements/gases/Fusion.h"

namespace {

// Handles burning first and fusion second. Burn heats and marks the fires nearby and turns the
// oxygen into fire as well, while plasma from fusion is ignored, so that the products of one
// fusion do not burn the remaining fuel.
void Burn(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (neighbour.type == QX_FIRE) {
            neighbour->temp += float(sim.rng.Below(100));
            // Replaces the random gain above: a fire that hydrogen has marked ends at exactly 3473
            // K, whatever its heat was before.
            if (neighbour->tmp & BurnsHydrogen)
                neighbour->temp = OxyhydrogenFlame;
            neighbour->tmp |= BurnsOxygen;
        }
        if (neighbour.type == QX_FIRE || IsIgnitingPlasma(neighbour))
            BurnAs(sim, self, BurnsOxygen);
    }
}

bool InStrongGravity(Simulation& sim, Self self)
{
    // Each component loses its fraction before the sum is taken. A field of 10.9 in both
    // directions counts as 10 + 10 = 20, which is not above the limit, although the plain sum
    // would be 21.8.
    const auto whole = [](float component) { return std::trunc(std::abs(component)); };
    return whole(self.In(sim.gravityFieldX)) + whole(self.In(sim.gravityFieldY)) > 20;
}

Step UpdateOxygen(Simulation& sim, Self self)
{
    Burn(sim, self);
    if (self->temp > 9973.15 && self.Pressure() > 250 && InStrongGravity(sim, self) && sim.rng.OneIn(FusionOdds)) {
        self.Recreate(QX_BRMT);
        Emit(sim, self, QX_NEUT, MAX_TEMP);
        Emit(sim, self, QX_PHOT, MAX_TEMP);
        EmitPlasma(sim, self, MAX_TEMP);
        self->temp = MAX_TEMP;
        // Assigned and not added, unlike the pressure from the fusion of the lighter gases.
        self.Pressure() = MaxPressure;
    }
    return Step::Continue;
}

} // namespace

Element_O2::Element_O2()
{
    Identifier = "DEFAULT_QX_O2";
    Name = "OXYG";
    Description = "Oxygen gas. Ignites easily.";
    Colour = 0x80A0FF;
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
    HeatConduct = 70;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 3;
    HotAir = 0;

    LowTemperature = 90;
    LowTemperatureTransition = QX_LO2;

    Update = UpdateOxygen;
}
