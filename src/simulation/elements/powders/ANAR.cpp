// Anti-air: dust that moves against gravity and the wind, and burns with a cold flame.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateAntiAir(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        // Each cold flame that it touches gets its own 1 in 4 draw. The grain then is cold flame
        // itself and can light the next one, so the fire travels through a heap.
        if (neighbour.type == QX_CFLM && sim.rng.OneIn(4)) {
            self.Become(QX_CFLM);
            self->life = sim.rng.Between(50, 199);
            // Both the new flame and the one that lit it drop to the lowest temperature.
            self->temp = neighbour->temp = MIN_TEMP;
            self.Pressure() -= 0.5f;
        }
    }
    return Step::Continue;
}

} // namespace

Element_ANAR::Element_ANAR()
{
    Identifier = "DEFAULT_QX_ANAR";
    Name = "ANAR";
    Description = "Anti-air. Very light dust, which behaves opposite gravity.";
    Colour = 0xFFFFEE;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 85;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    // Advection, AirDrag and Gravity are those of DUST with the sign turned, which makes it rise
    // and drift upwind.
    Advection = -0.7f;
    AirDrag = -0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = -0.1f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateAntiAir;
}
