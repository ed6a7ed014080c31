// Repeller: drives away random particles near it when it is hot, and draws them in when it is cold.

#include "simulation/elements/Elements.h"
#include "simulation/elements/force/Force.h"

namespace {

// Samples its surroundings instead of scanning them: an update draws 11 random offsets in a square
// of 21 by 21 pixels, and passes what DistantMatterOrEnergy finds there to PushByTemperature along
// with the repeller. With 440 other pixels in the square, one update tries at most 2.5 percent of
// them.
Step UpdateRepeller(Simulation& sim, Self self)
{
    constexpr int Range = 10;
    constexpr int Attempts = 11;
    for (int attempt = 0; attempt < Attempts; attempt++) {
        const int dx = sim.rng.Between(-Range, Range);
        const int dy = sim.rng.Between(-Range, Range);
        // An offset of (0, 0) is the repeller's own pixel. It uses up its attempt without a new
        // draw.
        if (dx || dy)
            PushByTemperature(*self, DistantMatterOrEnergy(self, dx, dy));
    }
    return Step::Continue;
}

} // namespace

Element_REPL::Element_REPL()
{
    Identifier = "DEFAULT_QX_REPL";
    Name = "RPEL";
    Description = "Repels or attracts particles based on its temperature.";
    Colour = 0x99CC00;
    MenuSection = SC_FORCE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateRepeller;
}
