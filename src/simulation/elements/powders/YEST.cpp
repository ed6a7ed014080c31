// Yeast: breeds at about body temperature, and dies beside dead yeast.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

Step UpdateYeast(Simulation& sim, Self self)
{
    // Every dead neighbour rolls separately: one kills with a chance of 1 in 6, two with 11 in 36.
    // In legacy mode contact does not kill at all.
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (neighbour.type == QX_DYST && sim.rng.OneIn(6) && !sim.legacyEnable)
            self.Become(QX_DYST);
    // Both bounds are exclusive and in kelvin, so yeast breeds between about 30 and 44 C, with one
    // attempt a frame.
    if (self->temp > 303 && self->temp < 317)
        SpawnNearby(sim, self, QX_YEST);
    return Step::Continue;
}

} // namespace

Element_YEST::Element_YEST()
{
    Identifier = "DEFAULT_QX_YEST";
    Name = "YEST";
    Description = "Yeast, grows when warm (~37C).";
    Colour = 0xEEE0C0;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 80;
    Hardness = 30;
    Flammable = 15;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    // At about 100 C the yeast turns into the same QX_DYST that UpdateYeast reacts to, so a heated
    // spot can go on to kill the yeast around it.
    HighTemperature = 373;
    HighTemperatureTransition = QX_DYST;

    Update = UpdateYeast;
}
