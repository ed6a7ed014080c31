// The second player's stick figure. `life` is its health, and `ctype` the element that it carries.

#include "simulation/elements/Elements.h"
#include "simulation/elements/figures/Figure.h"

namespace {

// Drives the second figure with the same RunFigure as the first, but on sim.player2, so that the
// two share their rules and not their controls or limbs.
Step UpdateSecondPlayer(Simulation& sim, Self self)
{
    RunFigure(sim, self, sim.player2);
    return Step::Continue;
}

} // namespace

Element_STKM2::Element_STKM2()
{
    Identifier = "DEFAULT_QX_STKM2";
    Name = "STK2";
    Description = "Second stickman. Don't kill him! Control with wasd.";
    Colour = 0x6464FF;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    // From here down to the transition the values equal those in STKM.cpp; changing them in one
    // place alone makes the two players behave differently.
    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = PROP_NOCTYPEDRAW;
    Weight = 50;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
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

    Update = UpdateSecondPlayer;
    Graphics = FigureGraphics;
}
