// Soap: washes off decoration and carries oil away. A change of pressure turns it into film, which links up into
// chains; a closed chain is a bubble.
// `ctype`: whether it is film, and which of its two links it has.
// `tmp`, `tmp2`: the slots of the next and the previous particle of the chain.
// `life`: frames for which new film holds, whatever it touches. Film at 0 K always holds.

#include "simulation/Soap.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Paint.h"

namespace {

constexpr int ChainMember = SOAP_FILM | SOAP_LINKS;

/// Null without that link, or when it names anything but soap.
Particle* Next(Simulation& sim, const Particle& soap)
{
    return soap.ctype & SOAP_NEXT ? sim.LinkedParticle(soap.tmp, QX_SOAP) : nullptr;
}

Particle* Previous(Simulation& sim, const Particle& soap)
{
    return soap.ctype & SOAP_PREVIOUS ? sim.LinkedParticle(soap.tmp2, QX_SOAP) : nullptr;
}

void DropDeadLinks(Simulation& sim, Particle& film)
{
    if (!Next(sim, film))
        film.ctype &= ~SOAP_NEXT;
    if (!Previous(sim, film))
        film.ctype &= ~SOAP_PREVIOUS;
}

/// An open chain unravels from its ends, and two particles are too few for a bubble.
void BreakUpUnlessRing(Simulation& sim, Self self)
{
    const int links = self->ctype & SOAP_LINKS;
    if (links == SOAP_LINKS) {
        const Particle& next = *Next(sim, *self);
        if ((next.ctype & SOAP_LINKS) == SOAP_LINKS && next.tmp == self.index)
            sim.DetachSoap(self.index);
        return;
    }
    if (links)
        sim.DetachSoap(links == SOAP_NEXT ? self->tmp : self->tmp2);
    self->ctype = 0;
}

/// Takes free film into the chain right after this particle, or splices another chain in there.
void Merge(Simulation& sim, Self self, Neighbour other)
{
    Particle* const next = sim.LinkedParticle(self->tmp, QX_SOAP);
    if (!next)
        return;
    if (other->ctype == SOAP_FILM) {
        other->ctype = ChainMember;
        next->tmp2 = other.index;
        other->tmp = self->tmp;
    } else if (other->ctype == ChainMember && other.index != self->tmp && other.index != self->tmp2) {
        Particle* const beforeOther = Previous(sim, *other);
        if (!beforeOther)
            return;
        next->tmp2 = other->tmp2;
        beforeOther->tmp = self->tmp;
    } else {
        return;
    }
    self->tmp = other.index;
    other->tmp2 = self.index;
}

/// Film merges with other film, and bursts on walls and on all but gases and glass.
void MeetSurroundings(Simulation& sim, Self self)
{
    const bool fragile = self->temp > 0;
    for (const Neighbour neighbour : self.Surroundings<2>()) {
        if (!fragile) {
            if (neighbour.type == QX_SOAP)
                Merge(sim, self, neighbour);
        } else if (neighbour.In(sim.wallMap)) {
            sim.DetachSoap(self.index);
        } else if (neighbour && neighbour.element().State != ST_GAS) {
            // Soap itself counts as a gas here when a script has made it one.
            if (neighbour.type == QX_SOAP)
                Merge(sim, self, neighbour);
            else if (neighbour.type != QX_GLAS)
                sim.DetachSoap(self.index);
        }
    }
}

void LinkToLooseFilm(Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (neighbour->type == QX_SOAP && (neighbour->ctype & (SOAP_FILM | SOAP_PREVIOUS)) == SOAP_FILM) {
            self->ctype |= SOAP_NEXT;
            self->tmp = neighbour.index;
            neighbour->ctype |= SOAP_PREVIOUS;
            neighbour->tmp2 = self.index;
        }
    }
}

/// Pushes two particles towards being `length` pixels apart.
void Spring(Particle& first, Particle& second, double length, float stiffness)
{
    const float dx = first.x - second.x, dy = first.y - second.y;
    const float push = float(length * length / (double(dx) * dx + double(dy) * dy + length * length) - 0.5);
    second.vx -= dx * stiffness * push;
    second.vy -= dy * stiffness * push;
    first.vx += dx * stiffness * push;
    first.vy += dy * stiffness * push;
}

/// The second spring, across two links, is what rounds a bubble.
void PullChain(Simulation& sim, Particle& film)
{
    const auto nextOfFilm = [&](Particle* soap) {
        return soap && soap->ctype & SOAP_FILM ? Next(sim, *soap) : nullptr;
    };
    Particle* const next = Next(sim, film);
    if (!next)
        return;
    Spring(film, *next, 3, 1);
    if (Particle* const far = nextOfFilm(nextOfFilm(next)))
        Spring(*far, *next, 9, 0.5f);
}

/// Damps the motion, and offsets the weight.
Vector2D FloatingVelocity(const Particle& soap)
{
    return {soap.vx * 0.5f, (soap.vy - 0.1f) * 0.5f};
}

void SetVelocity(Particle& part, Vector2D velocity)
{
    part.vx = velocity.x;
    part.vy = velocity.y;
}

void UpdateFilm(Simulation& sim, Self self)
{
    DropDeadLinks(sim, *self);
    if (self->temp > 0) {
        if (self->life <= 0)
            BreakUpUnlessRing(sim, self);
        SetVelocity(*self, FloatingVelocity(*self));
    }
    if (!(self->ctype & SOAP_NEXT))
        LinkToLooseFilm(self);
    else if (self->life <= 0)
        MeetSurroundings(sim, self);
    PullChain(sim, *self);
}

void UpdateLiquid(Self self)
{
    if (std::abs(self.Pressure()) > 0.5f) {
        self->ctype = SOAP_FILM;
        self->life = 10;
    }
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (neighbour.type == QX_OIL) {
            const Vector2D own = FloatingVelocity(*self);
            const Vector2D shared = {(own.x + neighbour->vx) / 2, (own.y + neighbour->vy) / 2};
            SetVelocity(*self, shared);
            SetVelocity(*neighbour, shared);
        }
    }
}

Step UpdateSoap(Simulation& sim, Self self)
{
    if (self->ctype & SOAP_FILM)
        UpdateFilm(sim, self);
    else
        UpdateLiquid(self);

    for (const Neighbour neighbour : self.Neighbours<2>())
        if (neighbour.type != QX_SOAP && neighbour->dcolour)
            neighbour->dcolour = MixPaint(0, 0, neighbour->dcolour, 0.85f);
    return Step::Continue;
}

Looks SoapGraphics(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.pixelMode |= EFFECT_LINES | PMODE_BLUR;
    return Looks::PerType;
}

} // namespace

Element_SOAP::Element_SOAP()
{
    Identifier = "DEFAULT_QX_SOAP";
    Name = "SOAP";
    Description = "Soap. Creates bubbles. Washes off deco color.";
    Colour = 0xF5F5DC;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = -1;

    Update = UpdateSoap;
    Graphics = SoapGraphics;
}
