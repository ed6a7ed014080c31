// Particle ray: lays a line of particles away from each spark that touches it. From a spark on INST the beam passes
// obstacles, from one on INWR it tries occupied pixels too, and from one on PSCN it destroys what is in its way.
//
// `ctype` is the element, learned by touch; `tmp2` its variant if it is LIFE; `tmp` the length of the line (0: 255). It
// fires only while `life` is 0.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/Wavelengths.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

constexpr int DefaultLength = 255;

void LearnElement(Self self)
{
    ForEachTouching(self, [&](const Neighbour& source) {
        if (!IsAnyOf(source.type, QX_CRAY, QX_PSCN, QX_INST, QX_METL, QX_SPRK)) {
            self->ctype = source.type;
            self->temp = source->temp;
        }
    });
}

unsigned DecorationOfFilter(const Particle& filter)
{
    ParticleLook look;
    SetWavelengthColour(look, filter.ctype);
    return 0xFF000000 | std::min(look.colR, 255) << 16 | std::min(look.colG, 255) << 8 | std::min(look.colB, 255);
}

void FireBeam(Simulation& sim, Self self, const Neighbour& spark)
{
    const int conductor = spark->ctype;
    const int type = self->ctype == QX_LIFE ? WithVariant(QX_LIFE, self->tmp2) : self->ctype;
    int remaining = self->tmp ? self->tmp : DefaultLength;
    unsigned decoration = 0;
    CastRay(self, spark, [&](const Neighbour& pixel, int) {
        if ((!pixel || conductor == QX_INWR) && !sim.WallBlocks(pixel.x, pixel.y, self->ctype)) {
            Particle* emitted = sim.Spawn(pixel.x, pixel.y, type);
            if (!emitted)
                return true;
            emitted->dcolour = decoration;
            emitted->temp = self->temp;
            return --remaining != 0;
        }
        if (pixel.type == QX_FILT) {
            decoration = DecorationOfFilter(*pixel);
            return true;
        }
        if (pixel.type == QX_CRAY || conductor == QX_INST)
            return true;
        if (!pixel || conductor != QX_PSCN || pixel.type == QX_DMND)
            return false;
        pixel.Kill();
        return --remaining != 0;
    });
}

Step UpdateParticleRay(Simulation& sim, Self self)
{
    if (!sim.IsParticleType(self->ctype)) {
        LearnElement(self);
    } else if (self->life == 0) {
        for (const Neighbour neighbour : self.Neighbours<1>())
            if (IsTrigger(neighbour))
                FireBeam(sim, self, neighbour);
    }
    return Step::Continue;
}

} // namespace

Element_CRAY::Element_CRAY()
{
    Identifier = "DEFAULT_QX_CRAY";
    Name = "CRAY";
    Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";
    Colour = 0xBBFF00;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateParticleRay;
}
