// TNT: a connected block goes off all at once, wherever it is lit. `tmp` is the Stage of the detonation.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Embers.h"

namespace {

/// Any other value explodes too.
enum Stage : int { Idle, Lit, Primed, Exploding };

// The flood spreads from the particle that the map shows at this position, so it runs only if that
// is this one. A particle covered by another primes just itself.
void PrimeBlock(Simulation& sim, Self self)
{
    constexpr PropertyDescriptor StageField = {"tmp", PropertyKind::Int, offsetof(Particle, tmp)};
    if (const Neighbour top = self.At(0, 0); top && top.index == self.index)
        sim.FloodProperty(self.x, self.y, StageField, Primed);
    self->tmp = Primed;
}

// One particle in six becomes fire, one in six smoke, 2 in 45 an ember, and the other 28 in 45
// vanish. Each adds its own 0.5 of pressure, so a larger block bursts harder.
void Explode(Simulation& sim, Self self)
{
    const float celsius = self->temp - 273.15f;
    self.Pressure() += 0.5f;
    // Exploding is 3, which in a flame's `tmp` means fed on both hydrogen and oxygen, and such a
    // flame ends as water. 0 means neither, and in an ember the plain style.
    self->tmp = Idle;
    if (sim.rng.OneIn(3)) {
        if (sim.rng.OneIn(2)) {
            self.Recreate(QX_FIRE);
        } else {
            self.Recreate(QX_SMKE);
            self->life = sim.rng.Between(500, 549);
        }
        self->temp = ClampTemperature(celsius + 2499);
    } else if (sim.rng.OneIn(15)) {
        self.Recreate(QX_EMBR);
        ThrowEmber(sim, *self, ClampTemperature(celsius + 3333));
    } else {
        self.Kill();
    }
}

// Moves on by one stage per update. A particle that meets a flame becomes Lit in the first, primes
// its block in the second, turns to Exploding in the third and goes off in the fourth.
Step UpdateTnt(Simulation& sim, Self self)
{
    constexpr float FlashPoint = 673;
    switch (self->tmp) {
    case Idle:
        if (self->temp >= FlashPoint || Touches(self, QX_FIRE, QX_PLSM, QX_SPRK, QX_LIGH))
            self->tmp = Lit;
        break;
    case Lit: PrimeBlock(sim, self); break;
    case Primed: self->tmp = Exploding; break;
    default: Explode(sim, self); return Step::End;
    }
    return Step::Continue;
}

} // namespace

Element_BANG::Element_BANG()
{
    Identifier = "DEFAULT_QX_BANG";
    Name = "TNT";
    Description = "TNT, explodes all at once.";
    Colour = 0xC05050;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
    Weight = 100;
    Hardness = 1;
    // At 0, UpdateFire passes TNT over and does not burn it away piece by piece; UpdateTnt looks
    // for the flames instead.
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 88;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateTnt;
}
