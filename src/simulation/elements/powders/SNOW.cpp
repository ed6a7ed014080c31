// Snow: salt melts it. `ctype` is what it melts into; snow of freeze water keeps cooling.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateSnow(Simulation& sim, Self self)
{
    // Takes off one degree each frame before the neighbours are looked at, and the clamp keeps the
    // repeated cooling from running past the permitted temperatures.
    if (self->ctype == QX_FRZW)
        self->temp = ClampTemperature(self->temp - 1);
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        // Each salty neighbour gets its own roll of 1 in 333, so more salt melts the snow sooner.
        // The loop does not stop at a hit, so one grain can turn several neighbours in the same
        // frame.
        if ((neighbour.type == QX_SALT || neighbour.type == QX_SLTW) && sim.rng.OneIn(333)) {
            self.Become(QX_SLTW);
            neighbour.Become(QX_SLTW);
        }
    }
    return Step::Continue;
}

} // namespace

Element_SNOW::Element_SNOW()
{
    Identifier = "DEFAULT_QX_SNOW";
    Name = "SNOW";
    Description = "Light particles. Created when ICE breaks under pressure.";
    Colour = 0xC0E0FF;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_NEUTPASS | PROP_LIFE_DEC;
    Weight = 50;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 265.15f;
    HeatConduct = 46;

    Advection = 0.7f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;

    HighTemperature = 273;
    // Not a fixed type, because the result depends on the `ctype` of the grain.
    HighTemperatureTransition = SpecialTransition;

    Update = UpdateSnow;
}
