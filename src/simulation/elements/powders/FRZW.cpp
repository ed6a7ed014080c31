// Freeze water: spreads through water and freezes into ice that keeps cooling. `life` is its resistance to freezing,
// which is complete at 100.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateFreezeWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (neighbour.type == QX_WATR && sim.rng.OneIn(14))
            neighbour.Become(QX_FRZW);

    // At a `life` of 0 both draws apply, 1 in 192 and then 100 in 50000. At 50 only the second is
    // left, with 1 in 1000, and at 100 its chance is 0.
    if ((self->life == 0 && sim.rng.OneIn(192)) || sim.rng.Chance(100 - self->life, 50000)) {
        self.Become(QX_ICEI);
        // Marks the ice as frozen freeze water, which sets it apart from ordinary ice.
        self->ctype = QX_FRZW;
        // Freezing takes 200 degrees at once; from the starting 120 that would be -80, so the
        // clamp is needed.
        self->temp = ClampTemperature(self->temp - 200);
    }
    return Step::Continue;
}

} // namespace

Element_FRZW::Element_FRZW()
{
    Identifier = "DEFAULT_QX_FRZW";
    Name = "FRZW";
    Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
    Colour = 0x1020C0;
    MenuSection = SC_HIDDEN2;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_PART;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 120;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 53;
    HighTemperatureTransition = QX_ICEI;

    Update = UpdateFreezeWater;
}
