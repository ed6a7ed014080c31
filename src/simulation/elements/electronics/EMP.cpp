// Electromagnetic pulse: when sparked, damages electronics all over the field wherever current is flowing. `life` is
// the frames until it can fire again.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

// When a fresh spark comes within two pixels, the pulse walks the whole particle list once and
// sends a surge out of each particle that carries current. UpdatePulse drives this, CarriesCurrent
// picks the carriers, and Surge rolls dice for damage to the carrier and to the block around it. A
// victim near several carriers is rolled for once per carrier, so dense circuits suffer more.
// `life` must be back at 0 before it can fire again.
constexpr int RechargeFrames = 220;

void Overheat(const ParticleRef& part, float kelvin)
{
    part->temp = ClampTemperature(part->temp + kelvin);
}

void BurnOut(const ParticleRef& part)
{
    // The heat comes after the change, so it is added to whatever temperature the new particle
    // has.
    part.Recreate(QX_BREC);
    Overheat(part, 1000);
}

bool CarriesCurrent(const Particle& part)
{
    // A switch that is merely on, at exactly PowerOn, does not count; one that is fading or
    // resting after a spark does.
    return part.type == QX_SPRK || (part.type == QX_SWCH && part.life != 0 && part.life != PowerOn) ||
           (part.type == QX_WIRE && part.ctype > 0);
}

/// Of what carries current, the parts that are more than plain wire.
bool IsDelicate(const Particle& part)
{
    // Switches and wires qualify by their own type, a spark by the conductor in its `ctype`.
    return IsAnyOf(part.type, QX_SWCH, QX_WIRE) ||
           IsAnyOf(part.ctype, QX_PSCN, QX_NSCN, QX_PTCT, QX_NTCT, QX_INST, QX_SWCH);
}

void DamageDelicate(Random& rng, const ParticleRef& part)
{
    if (rng.OneIn(100))
        Overheat(part, 3000);
    if (rng.OneIn(80))
        part.Become(QX_BREC);
    else if (rng.OneIn(120))
        part.Become(QX_NTCT);
}

void DamageNearDelicate(Random& rng, const Neighbour& victim)
{
    switch (victim.type) {
    case QX_METL:
        if (rng.OneIn(280))
            Overheat(victim, 3000);
        if (rng.OneIn(300))
            victim.Become(QX_BMTL);
        break;
    case QX_BMTL:
        if (rng.OneIn(280))
            Overheat(victim, 3000);
        if (rng.OneIn(160)) {
            victim.Become(QX_BRMT);
            Overheat(victim, 1000);
        }
        break;
    case QX_WIFI:
        // Temperature chooses the WIFI channel, so this usually retunes it.
        if (rng.OneIn(8))
            victim->temp = float(rng.Below(9999));
        if (rng.OneIn(16))
            BurnOut(victim);
        break;
    }
}

void DamageNearCurrent(Random& rng, const Neighbour& victim)
{
    switch (victim.type) {
    case QX_DLAY:
        // Gives 273.15 to 528.15 K. DLAY raises the lowest to 274.15, so the new delay is 1 to 255
        // frames.
        if (rng.OneIn(70))
            victim->temp = float(rng.Below(256)) + 273.15f;
        break;
    case QX_ARAY:
        if (rng.OneIn(60))
            BurnOut(victim);
        break;
    case QX_SWCH:
        if (rng.OneIn(100))
            victim.Become(QX_BREC);
        if (rng.OneIn(100))
            Overheat(victim, 2000);
        break;
    }
}

void Surge(Simulation& sim, const ParticleRef& carrier)
{
    // Decided before any damage, which may change the carrier's type.
    const bool delicate = IsDelicate(*carrier);
    if (delicate)
        DamageDelicate(sim.rng, carrier);
    for (int dx = -2; dx <= 2; dx++) {
        for (int dy = -2; dy <= 2; dy++) {
            if (!dx && !dy)
                continue;
            const Neighbour victim = DistantMatter(carrier, dx, dy);
            if (delicate)
                DamageNearDelicate(sim.rng, victim);
            DamageNearCurrent(sim.rng, victim);
        }
    }
}

bool IsSparked(Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (IsFreshSpark(neighbour))
            return true;
    return IsFreshSpark(self.At(0, 0));
}

Step UpdatePulse(Simulation& sim, Self self)
{
    // Testing `life` first also spares the search for sparks while recharging.
    if (self->life != 0 || !IsSparked(self))
        return Step::Continue;
    self->life = RechargeFrames;
    sim.flashCounter = std::min(sim.flashCounter + 3, 40);
    // Goes by index, so a carrier broken by an earlier surge is skipped when its turn comes.
    for (int i = 0; i <= sim.lastActiveIndex; i++)
        if (const Particle& part = sim.parts[i]; CarriesCurrent(part))
            Surge(sim, {&sim, i, ToInt(part.x), ToInt(part.y)});
    return Step::Continue;
}

/// Yellow when it has just fired, turning blue as it recharges.
Looks DrawPulse(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.life != 0) {
        // At 220 frames left this is 255 with no blue; at 100 it is 150 with blue 100.
        const int yellow = std::min(ToInt(float(part.life) * 1.5f), 255);
        look.SetColour(yellow, yellow, std::clamp(200 - part.life, 0, 255));
    }
    return Looks::PerParticle;
}

} // namespace

Element_EMP::Element_EMP()
{
    Identifier = "DEFAULT_QX_EMP";
    Name = "EMP";
    Description = "Electromagnetic pulse. Breaks activated electronics.";
    Colour = 0x66AAFF;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 3;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 121;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePulse;
    Graphics = DrawPulse;
}
