// C-5: explodes into cold flame when cold flame or anything very cold comes within two pixels.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

// Cold flame counts whatever its temperature. Other C-5 does not count, however cold, so a chilled
// block stays whole until something else sets it off; what does not conduct heat cannot pass on
// its cold either.
bool SetsOff(Neighbour neighbour)
{
    constexpr float TriggersBelow = 100;
    return neighbour.type == QX_CFLM ||
           (neighbour.type != QX_C5 && neighbour->temp < TriggersBelow && ConductsHeat(neighbour));
}

Step UpdateColdExplosive(Simulation& sim, Self self)
{
    // Each trigger in range rolls for itself: with three of them the chance in one frame is 1 -
    // (5/6)^3, about 42%. The loop runs on after a hit, so two hits add 3 to the pressure.
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (SetsOff(neighbour) && sim.rng.OneIn(6)) {
            // As cold flame, this particle now passes the test in SetsOff for the C-5 within two
            // pixels of it, which is how the explosion spreads.
            self.Become(QX_CFLM);
            self->temp = neighbour->temp = MIN_TEMP;
            self->life = sim.rng.Between(50, 199);
            self.Pressure() += 1.5f;
        }
    return Step::Continue;
}

} // namespace

Element_C5::Element_C5()
{
    Identifier = "DEFAULT_QX_C5";
    Name = "C-5";
    Description = "Cold explosive, set off by anything cold.";
    Colour = 0x2050E0;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 88;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateColdExplosive;
}
