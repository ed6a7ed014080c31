// Fog: settles on solids as rime. `life` is the frames for which it stays aloft regardless, and sparks raise it.

#include "simulation/elements/Elements.h"

namespace {

// Checks each neighbour both as a surface to settle on and as a spark. The two work against each
// other through `life`: a spark adds to it, PROP_LIFE_DEC counts it down, and only fog at 0 can
// settle.
Step UpdateFog(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        const bool cloner = neighbour.type == QX_CLNE || neighbour.type == QX_PCLN;
        // Each solid neighbour is a separate chance of 1 in 10, so fog in a narrow gap settles
        // sooner. Cloners are solid too, but must not turn the fog into rime.
        if (neighbour.element().State == ST_SOLID && sim.rng.OneIn(10) && self->life == 0 && !cloner)
            self.Become(QX_RIME);
        if (neighbour.type == QX_SPRK)
            self->life += sim.rng.Below(20);
    }
    return Step::Continue;
}

} // namespace

Element_FOG::Element_FOG()
{
    Identifier = "DEFAULT_QX_FOG";
    Name = "FOG";
    Description = "Fog, created when an electric current is passed through RIME.";
    Colour = 0xAAAAAA;
    MenuSection = SC_GAS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_LIFE_DEC;
    Weight = 1;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 243.15f;
    HeatConduct = 100;

    Advection = 0.8f;
    AirDrag = 0;
    AirLoss = 0.4f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 0.99f;
    HotAir = 0;

    HighTemperature = 373.15f;
    HighTemperatureTransition = QX_WTRV;

    Update = UpdateFog;
}
