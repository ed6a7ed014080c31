// Carbon dioxide: carbonates water, smothers fire and fuses into oxygen. `ctype` marks gas that has bubbled out of
// carbonated water, and gives that water back in time.

#include "simulation/elements/Elements.h"
#include "simulation/elements/gases/Fusion.h"
#include "simulation/elements/liquids/Water.h"

namespace {

// Goes through the surrounding pixels, empty ones included, and reacts to free space, water and
// fire. Carbonation returns from the update at once, because the particle is then gone or has
// become water, and must not reach the fusion test after the loop.
Step Carbonate(Self self, Neighbour water)
{
    water.Become(QX_CBNW);
    // Marked gas carries water of its own, so it turns into that water here instead of vanishing.
    if (self->ctype == FromCarbonatedWater) {
        self.Recreate(QX_WATR);
        return Step::Continue;
    }
    self.Kill();
    return Step::End;
}

void Fuse(Simulation& sim, Self self)
{
    self.Recreate(QX_O2);
    Emit(sim, self, QX_NEUT, MAX_TEMP);
    if (sim.rng.OneIn(50))
        Emit(sim, self, QX_ELEC, MAX_TEMP);
    // Set after Recreate, so that the heat goes to the new oxygen.
    self->temp = MAX_TEMP;
    self.Pressure() += 100;
}

Step UpdateCarbonDioxide(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Surroundings<1>()) {
        switch (neighbour.type) {
        case QX_NONE:
            // The mark is cleared only once the water has been spawned, so a failed spawn leaves
            // it for a later try, and one particle gives back one water at most. With eight empty
            // pixels around it, the chance is about 1 in 250 per frame.
            if (self->ctype == FromCarbonatedWater && sim.rng.OneIn(2000) &&
                sim.Spawn(neighbour.x, neighbour.y, QX_WATR))
                self->ctype = 0;
            break;
        case QX_WATR:
        case QX_DSTW:
            if (sim.rng.OneIn(50))
                return Carbonate(self, neighbour);
            break;
        case QX_FIRE:
            if (Extinguish(sim, self, neighbour, 30) == Step::End)
                return Step::End;
            break;
        }
    }
    // The random draw comes last, so it is made only for gas that is already hot and dense enough.
    if (self->temp > 9773.15 && self.Pressure() > 200 && sim.rng.OneIn(FusionOdds))
        Fuse(sim, self);
    return Step::Continue;
}

} // namespace

Element_CO2::Element_CO2()
{
    Identifier = "DEFAULT_QX_CO2";
    Name = "CO2";
    Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
    Colour = 0x666666;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_POWDER;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 88;

    Advection = 2;
    AirDrag = 0;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 1;
    HotAir = 0;

    LowTemperature = 194.65f;
    LowTemperatureTransition = QX_DRIC;

    Update = UpdateCarbonDioxide;
}
