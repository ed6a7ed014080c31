// Noble gas: a spark ionises it, and it fuses into carbon dioxide. `tmp` is 1 once it has been hot and dense enough to
// fuse. As a conductor it rests for `life` frames after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/gases/Fusion.h"

namespace {

constexpr LightFusion NobleFusion = {
    .result = QX_CO2, .electronOdds = 25, .spectrum = 0xF800000, .leastHeat = 1750, .pressure = 50};

Step UpdateNobleGas(Simulation& sim, Self self)
{
    if (self->temp > 5273.15 && self.Pressure() > 100) {
        self->tmp = 1;
        if (sim.rng.OneIn(FusionOdds))
            NobleFusion.Fuse(sim, self);
    }
    return Step::Continue;
}

} // namespace

Element_NBLE::Element_NBLE()
{
    Identifier = "DEFAULT_QX_NBLE";
    Name = "NBLE";
    Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
    Colour = 0xEB4917;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_CONDUCTS | PROP_LIFE_DEC;
    Weight = 1;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 297.15f;
    HeatConduct = 106;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.75f;
    HotAir = 0.001f;

    Update = UpdateNobleGas;
}
