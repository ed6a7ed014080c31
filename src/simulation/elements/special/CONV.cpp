// Converter: turns all that touches it into what touched it first. `ctype` is that element, and `tmp` its variant if it
// is LIFE.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/special/Cloning.h"

namespace {

// Works in two phases chosen anew each frame: without a usable `ctype` the converter learns from
// its neighbours, and with one it recreates them as that element. The frame in which it learns
// converts nothing. While learning, each suitable neighbour overwrites the one before, so the last
// one visited decides.
void Learn(Particle& converter, const Neighbour& source)
{
    if (!IsClonable(source.type) || source.type == QX_CONV)
        return;
    converter.ctype = source.type;
    if (source.type == QX_LIFE)
        converter.tmp = source->ctype;
}

void Convert(const Particle& converter, const Neighbour& victim)
{
    // Only types are compared, so a converter set to one LIFE variant leaves other LIFE variants
    // as they are. Skipping its own product also avoids recreating the same particles every frame.
    if (victim.type != QX_DMND && victim.type != QX_CONV && victim.type != converter.ctype)
        victim.Recreate(LearnedType(converter));
}

Step UpdateConverter(Simulation& sim, Self self)
{
    // A `ctype` of QX_CONV can't come from Learn, but if it is set by other means it counts as
    // nothing learned and is replaced by the next suitable neighbour.
    if (HasLearned(sim, *self) && self->ctype != QX_CONV)
        ForEachTouching(self, [&](const Neighbour& victim) { Convert(*self, victim); });
    else
        ForEachTouching(self, [&](const Neighbour& source) { Learn(*self, source); });
    return Step::Continue;
}

} // namespace

Element_CONV::Element_CONV()
{
    Identifier = "DEFAULT_QX_CONV";
    Name = "CONV";
    Description = "Solid. Converts everything into whatever it first touches.";
    Colour = 0x0AAB0A;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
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

    Update = UpdateConverter;
}
