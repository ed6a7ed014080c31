// Freeze powder: dissolves in water, which turns into freeze water.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateFreezePowder(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        // Every water pixel that it touches gets its own 1 in 20 draw, and the first to succeed
        // ends the search.
        if (neighbour.type == QX_WATR && sim.rng.OneIn(20)) {
            neighbour.Become(QX_FRZW);
            // Full resistance: in UpdateFreezeWater 100 - 100 leaves no chance, and a `life` other
            // than 0 rules out the 1 in 192 draw.
            neighbour->life = 100;
            self.Kill();
            // The grain is spent on one pixel of water and no longer exists, so the update must
            // not go on with it.
            return Step::End;
        }
    }
    return Step::Continue;
}

} // namespace

Element_FRZZ::Element_FRZZ()
{
    Identifier = "DEFAULT_QX_FRZZ";
    Name = "FRZZ";
    Description = "Freeze powder. When melted, forms ice that always cools. Spreads with regular water.";
    Colour = 0xC0E0FF;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 50;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 253.15f;
    HeatConduct = 46;

    Advection = 0.7f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;

    HighPressure = 1.8f;
    HighPressureTransition = QX_SNOW;
    LowTemperature = 50;
    LowTemperatureTransition = QX_ICEI;
    // It starts 20 degrees below this, so slight warming melts it into plain water.
    HighTemperature = 273.15f;
    HighTemperatureTransition = QX_WATR;

    Update = UpdateFreezePowder;
}
