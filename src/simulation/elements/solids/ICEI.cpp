// Ice: salt melts it. `ctype` is the liquid that it melts into; where that is FRZW it keeps getting colder.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

Step UpdateIce(Simulation& sim, Self self)
{
    // Cools by one degree per update; the clamp keeps the result within the permitted
    // temperatures.
    if (self->ctype == QX_FRZW)
        self->temp = ClampTemperature(self->temp - 1);

    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (IsAnyOf(neighbour.type, QX_SALT, QX_SLTW)) {
            // Below the freezing point of salt water the ice stays, since the salt water it made
            // would be cold enough to freeze again.
            if (self->temp > sim.elements[QX_SLTW].LowTemperature && sim.rng.OneIn(200)) {
                self.Become(QX_SLTW);
                neighbour.Become(QX_SLTW);
                // This particle is no longer ice, so the remaining neighbours must not be handled
                // as if it were.
                break;
            }
        } else if (neighbour.type == QX_FRZZ) {
            // One contact is enough to start the cooling, from the next update on; only the
            // neighbour's freezing is left to chance.
            self->ctype = QX_FRZW;
            if (sim.rng.OneIn(200))
                neighbour.Become(QX_ICEI);
        }
    }
    return Step::Continue;
}

} // namespace

Element_ICEI::Element_ICEI()
{
    Identifier = "DEFAULT_QX_ICEI";
    Name = "ICE";
    Description = "Crushes under pressure. Cools down air.";
    Colour = 0xA0C0FF;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 245.15f;
    HeatConduct = 46;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = -0.0003f;

    HighPressure = 0.8f;
    HighPressureTransition = QX_SNOW;
    HighTemperature = 252.05f;
    // What it melts into depends on `ctype`, so no fixed type can stand here.
    HighTemperatureTransition = SpecialTransition;

    Update = UpdateIce;
}
