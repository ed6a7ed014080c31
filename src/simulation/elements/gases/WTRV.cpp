// Steam: ignites rubidium. Steam whose `ctype` is FIRE cools by itself while it is very hot.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Water.h"

namespace {

// Reacts with rubidium, solid or liquid, only when legacyEnable is off, whereas the cooling of
// marked steam runs in either mode.
Step UpdateSteam(Simulation& sim, Self self)
{
    if (!sim.legacyEnable)
        for (const Neighbour neighbour : self.Neighbours<1>())
            if (neighbour.type == QX_RBDM || neighbour.type == QX_LRBD)
                IgniteOnRubidium(sim, self, 100);
    // Takes off a thousandth per frame, which is 2 K at 2000 K. Without other heat, steam at 2000
    // K needs about 450 frames to reach 1273 K, where this stops.
    if (self->temp > 1273 && self->ctype == QX_FIRE)
        self->temp *= 0.999f;
    return Step::Continue;
}

} // namespace

Element_WTRV::Element_WTRV()
{
    Identifier = "DEFAULT_QX_WTRV";
    Name = "WTRV";
    Description = "Steam. Produced from hot water.";
    Colour = 0xA0A0FF;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS;
    Weight = 1;
    Hardness = 4;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 395.15f;
    HeatConduct = 48;

    Advection = 1;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;

    // Fog becomes steam at 373.15 K, so such steam must cool by about 2 K before it changes again.
    LowTemperature = 371;
    LowTemperatureTransition = SpecialTransition;

    Update = UpdateSteam;
}
