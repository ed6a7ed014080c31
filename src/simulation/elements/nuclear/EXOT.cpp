// Exotic matter: soaks up electrons until it turns into warp, copies its neighbours once neutrons have excited it, and
// turns molten titanium and gold into vibranium. `life` is its excitation, `tmp2` its charge, and `tmp` a phase that
// cycles down from 250 and makes it pulse.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/nuclear/Exotic.h"

namespace {

// An update runs in a fixed order: neighbours first, then the phase, the charge and the effects of
// cold. Reactions with neighbours may use the particle up or turn it into a copy, and either ends
// the update before the other steps touch its fields. Overloads then leaks charge and decides
// whether the particle becomes warp; only if it doesn't is charge shared. The drawing code reads
// the same three fields, so excitation, charge and phase can all be seen.
constexpr int PhaseLength = 250;
constexpr int MimicsAbovePhase = 245;
constexpr int CriticalCharge = 6000;

bool IsExcited(const Particle& exotic)
{
    // Exactly ExoticCalm still counts as calm. The properties leave out PROP_LIFE_DEC, so
    // excitation lasts until an electron resets life.
    return exotic.life > ExoticCalm;
}

/// True when the neighbour uses the exotic matter up.
bool ReactWith(Simulation& sim, Self self, Neighbour other)
{
    if (other.type == QX_WARP) {
        if (other->tmp2 > 2000 && sim.rng.OneIn(100))
            self->tmp2 += 100;
    } else if (other.type == QX_EXOT) {
        // Excitation creeps from particle to particle, at 1 in 1000 per contact.
        if (other->life == ExoticExcited && sim.rng.OneIn(1000))
            self->life = ExoticExcited;
    } else if (other.type == QX_LAVA) {
        // The lava becomes molten vibranium at the cost of this particle. Vibranium that is
        // already molten also uses exotic matter up, but only 1 time in 1000.
        if (IsAnyOf(other->ctype, QX_TTAN, QX_GOLD) && sim.rng.OneIn(10)) {
            other->ctype = QX_VIBR;
            return true;
        }
        return other->ctype == QX_VIBR && sim.rng.OneIn(1000);
    }
    return false;
}

// Copying needs a phase of 246 to 250, which is five updates out of each cycle of 250. The listed
// types can't be copied.
bool Mimics(const Particle& exotic, int type)
{
    return exotic.tmp > MimicsAbovePhase && IsExcited(exotic) &&
           !IsAnyOf(type, QX_BREC, QX_EXOT, QX_CLNE, QX_DMND, QX_PRTI, QX_PRTO, QX_VOID, QX_PCLN, QX_WARP, QX_NBHL);
}

/// Lets the charge leak away as pressure. True when it is more than the particle can hold.
bool Overloads(Self self)
{
    // One unit leaks away per update, and the charge never rests below 1.
    if (--self->tmp2 <= 0) {
        self->tmp2 = 1;
    } else if (self->tmp2 > CriticalCharge) {
        // Pinning the charge keeps an excited particle over the limit, since the leak would
        // otherwise bring it back under. It turns into warp in the first update that finds it
        // calm.
        self->tmp2 = 10000;
        if (!IsExcited(*self))
            return true;
    } else if (!IsExcited(*self)) {
        // A charge of 3000 adds 0.01875 to the pressure per update.
        self.Pressure() += float(self->tmp2) * 0.00000625f;
    }

    // Pressure, heat and charge must all be high. This way to warp is open to excited particles
    // too.
    const bool crushed = self.Pressure() > 200 && self->temp > 9000 && self->tmp2 > 200;
    if (crushed)
        self->tmp2 = CriticalCharge;
    return crushed;
}

void ShareCharge(Simulation& sim, Self self)
{
    // The first suitable partner ends the search, so charge is shared at most once per update.
    for (int attempt = 0; attempt < 9; attempt++) {
        const Neighbour other = RandomNeighbour<2>(sim, self);
        if (other.type == QX_EXOT && !IsOwnPixel(other) && self->tmp2 > other->tmp2 && other->tmp2 >= 0)
            return EvenOut(self->tmp2, other->tmp2);
    }
}

void Freeze(Self self)
{
    self->vx = self->vy = 0;
    self.Pressure() -= 0.01f;
    // A second step on top of the one in UpdateExotic, so the phase runs at double speed in the
    // cold. It may leave 0 here, which the next update wraps to 250.
    self->tmp--;
}

Step UpdateExotic(Simulation& sim, Self self)
{
    for (const Neighbour other : self.Neighbours<2>()) {
        if (ReactWith(sim, self, other)) {
            self.Kill();
            return Step::End;
        }
        if (Mimics(*self, other.type)) {
            // The particle lives on as another type, so the rest of this update must not run on
            // it.
            self.Recreate(other.type);
            return Step::Continue;
        }
    }

    // The lower test also starts the cycle for a particle whose tmp is 0.
    if (--self->tmp < 1 || self->tmp > PhaseLength)
        self->tmp = PhaseLength;
    if (Overloads(self)) {
        self.Become(QX_WARP);
        return Step::Continue;
    }
    if (self->tmp2 > 100)
        ShareCharge(sim, self);
    if (self->temp < 273.15f)
        Freeze(self);
    return Step::Continue;
}

/// Each channel swings about `middle`, two radians after the one before.
void SetRainbow(ParticleLook& look, double radians, double middle)
{
    const auto channel = [=](int lead) { return ToInt(std::sin(lead + radians) * 127 + middle); };
    look.SetColour(channel(4), channel(6), channel(8));
}

Looks DrawExotic(GraphicsContext& context, Particle& part, ParticleLook& look)
{
    const float kelvin = float(ToInt(part.temp));
    if (IsExcited(part)) {
        // At phase 250 the grey swings by 127 about 166, and the middle sinks to about 80 as the
        // phase runs down.
        const int grey = ToInt(part.tmp * 0.3448275862068966 + 80 + std::sin(double(kelvin * 0.013f) + 6) * 127);
        look.SetColour(grey, grey, grey);
    } else if (context.rng.Chance(part.tmp2 - 1, 1000)) {
        // The odds are tmp2 - 1 in 1000: a charge of 1 never flares, and 501 does so in half of
        // the frames.
        SetRainbow(look, float(part.tmp2) * 0.04045f, 150);
        look.SetFire(100, 0, 0, 0);
        look.pixelMode |= PMODE_FLAT | PMODE_FLARE;
        return Looks::PerParticle;
    } else {
        // The phase sets the brightness: the middle falls from 147 at phase 250 towards 0, which
        // gives the pulse.
        SetRainbow(look, kelvin * 0.00045f, part.tmp * 0.5882352941176471);
    }
    look.colA = part.tmp / 6;
    look.SetFire(look.colA, look.colR, look.colG, look.colB);
    look.pixelMode |= PMODE_BLUR | FIRE_ADD;
    return Looks::PerParticle;
}

} // namespace

Element_EXOT::Element_EXOT()
{
    Identifier = "DEFAULT_QX_EXOT";
    Name = "EXOT";
    Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
    Colour = 0x404040;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 46;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 250;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0.0003f;

    Update = UpdateExotic;
    Graphics = DrawExotic;
}
