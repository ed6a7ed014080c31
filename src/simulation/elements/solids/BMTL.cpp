// Breakable metal, which is also what iron rusts into. `tmp` is 0 for sound metal; above 1 it counts down while the
// corrosion spreads to iron and metal, and at 1 the particle is ready to crumble. As a conductor it rests for `life`
// frames after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

constexpr int Brittle = 1;

void SpreadCorrosion(Simulation& sim, Self self)
{
    for (const Neighbour metal : self.Neighbours<1>()) {
        if (!IsAnyOf(metal.type, QX_IRON, QX_METL) || !sim.rng.OneIn(100))
            continue;
        metal.Become(QX_BMTL);
        if (self->tmp > 7)
            metal->tmp = self->tmp - sim.rng.Below(5);
        else
            metal->tmp = self->tmp = Brittle;
    }
}

Step UpdateBreakableMetal(Simulation& sim, Self self)
{
    if (self->tmp > Brittle) {
        self->tmp--;
        SpreadCorrosion(sim, self);
    } else if (self->tmp == Brittle && sim.rng.OneIn(1000)) {
        self->tmp = 0;
        self.Become(QX_BRMT);
    }
    return Step::Continue;
}

} // namespace

Element_BMTL::Element_BMTL()
{
    Identifier = "DEFAULT_QX_BMTL";
    Name = "BMTL";
    Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
    Colour = 0x505070;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighPressure = 1;
    HighPressureTransition = SpecialTransition;
    HighTemperature = 1273;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateBreakableMetal;
}
