// The first player's stick figure. `life` is its health, and `ctype` the element that it carries.

#include "simulation/elements/Elements.h"
#include "simulation/elements/figures/Figure.h"

namespace {

// Runs the shared figure code on the particle together with sim.player, where limbs, controls and
// the carried element's firing state are kept from one frame to the next. The constructor ties
// this to the element's fixed values.
Step UpdateFirstPlayer(Simulation& sim, Self self)
{
    RunFigure(sim, self, sim.player);
    return Step::Continue;
}

} // namespace

Element_STKM::Element_STKM()
{
    Identifier = "DEFAULT_QX_STKM";
    Name = "STKM";
    Description = "Stickman. Don't kill him! Control with the arrow keys.";
    Colour = 0xFFE0A0;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = PROP_NOCTYPEDRAW;
    Weight = 50;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    // In kelvin: 309.75 - 273.15 is 36.6 degrees Celsius, the heat of a living body.
    Temperature = 309.75f;
    HeatConduct = 0;

    Advection = 0.5f;
    AirDrag = 0;
    AirLoss = 0.2f;
    Loss = 1;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 620;
    HighTemperatureTransition = QX_FIRE;

    Update = UpdateFirstPlayer;
    Graphics = FigureGraphics;
}
