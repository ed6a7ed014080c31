// Rime: frozen steam, which a spark or fresh fog turns into fog.

#include "simulation/elements/Elements.h"

namespace {

// The loop runs on after a match, so with several sparks or fogs nearby the last one visited
// decides `life`.
Step UpdateRime(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (neighbour.type == QX_SPRK) {
            self.Become(QX_FOG);
            self->life = sim.rng.Between(60, 109);
        } else if (neighbour.type == QX_FOG && neighbour->life > 0) {
            // Takes over the fog's remaining `life` instead of drawing a new one: fog with 40 left
            // gives 40. Fog passed from rime to rime therefore gains no time on the way, and fog
            // at 0 converts nothing.
            self.Become(QX_FOG);
            self->life = neighbour->life;
        }
    }
    return Step::Continue;
}

} // namespace

Element_RIME::Element_RIME()
{
    Identifier = "DEFAULT_QX_RIME";
    Name = "RIME";
    Description = "Solid, created when steam cools rapidly and goes through sublimation.";
    Colour = 0xCCCCCC;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 243.15f;
    HeatConduct = 100;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    // Without a spark or fog, rime that warms by 30 K from its starting temperature melts into
    // water.
    HighTemperature = 273.15f;
    HighTemperatureTransition = QX_WATR;

    Update = UpdateRime;
}
