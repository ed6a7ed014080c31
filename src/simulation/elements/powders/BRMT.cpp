// Broken metal: when hot, makes thermite with broken electronics. A `ctype` of TUNG gives it tungsten's melting point.
// As a conductor it rests for `life` frames after a spark.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateBrokenMetal(Simulation& sim, Self self)
{
    constexpr float ColdestReaction = 523.15f;
    if (self->temp > ColdestReaction) {
        const int odds = ToInt(2 * (self->temp - ColdestReaction) + 1000);
        for (const Neighbour neighbour : self.Neighbours<1>()) {
            if (neighbour.type != QX_BREC || !sim.rng.OneIn(odds))
                continue;
            if (sim.rng.OneIn(2))
                self.Recreate(QX_THRM);
            else
                neighbour.Recreate(QX_THRM);
        }
    }
    return Step::Continue;
}

} // namespace

Element_BRMT::Element_BRMT()
{
    Identifier = "DEFAULT_QX_BRMT";
    Name = "BRMT";
    Description = "Broken metal. Created when iron rusts or when when metals break from pressure.";
    Colour = 0x705060;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 90;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 211;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 1273;
    HighTemperatureTransition = SpecialTransition;

    Update = UpdateBrokenMetal;
}
