/*
 * Runs and draws vibranium in two phases, told apart by `life`. While it is 0, Charge turns heat
 * and pressure into `tmp` and lights the fuse once that passes 1000; from then on Leak gives the
 * energy away as sparks and heat. On the fuse's last frame the cell explodes, or starts over empty
 * if `tmp2` is set. In both phases it then reacts with what it touches and evens out its charge
 * with vibranium nearby, which is how charge, fuses and defusing spread through a block.
 */
#include "simulation/elements/nuclear/Vibranium.h"

#include "simulation/elements/Reactions.h"
#include "simulation/elements/electronics/Sparks.h"

#include <cmath>

namespace {

constexpr int FullCharge = 1000;

// The fuse, in frames left
constexpr int FuseLength = 750;
// `life` falls from 750, so heat can escape only after the first 250 frames and sparks after 450;
// in the last 75 a defused cell no longer defuses others.
constexpr int ShedsHeatBelow = 500;
constexpr int SparksBelow = 300;
constexpr int DefusesOthersAbove = 75;

bool IsVibranium(int type)
{
    return IsAnyOf(type, QX_VIBR, QX_BVBR);
}

/// Any pixel within three, from a single draw.
Neighbour RandomPixelInReach(Simulation& sim, Self self)
{
    // The low bits pick the column and the bits from the fourth up the row: a draw of 100 gives
    // 100 % 7 - 3 = -1 and 12 % 7 - 3 = 2. The cell's own pixel can come up, so callers must rule
    // it out.
    const int draw = sim.rng.Next();
    return self.At(draw % 7 - 3, (draw >> 3) % 7 - 3);
}

/// Pulls its temperature toward freezing and the pressure toward 0, and keeps the difference.
void Charge(Self self)
{
    // The dead band is as wide as the step: 274.7 drops to 271.7, still inside it, so a cell near
    // freezing does not swing back and forth and gather charge from nothing.
    if (self->temp > 274.65f) {
        self->temp -= 3;
        self->tmp++;
    } else if (self->temp < 271.65f) {
        self->temp += 3;
        self->tmp--;
    }

    if (self.Pressure() > 2.5f) {
        self.Pressure() -= 1;
        self->tmp += 7;
    } else if (self.Pressure() < -2.5f) {
        self.Pressure() += 1;
        self->tmp -= 2;
    }

    if (self->tmp > FullCharge)
        self->life = FuseLength;
}

void Leak(Simulation& sim, Self self)
{
    if (self->life < SparksBelow) {
        const int draw = sim.rng.Next();
        const Neighbour target = self.At(draw % 3 - 1, (draw >> 2) % 3 - 1);
        if (target && target.type != QX_BREC && IsIdleConductor(target))
            PutSpark(target, target.type);
    }
    if (self->life < ShedsHeatBelow) {
        const Neighbour target = RandomPixelInReach(sim, self);
        if (target && !IsVibranium(target.type) && ConductsHeat(target)) {
            // Gives back 3 degrees per unit, the rate at which Charge took them in. Losing the
            // charge does not stop the fuse, which depends on `life` alone.
            target->temp += float(3 * self->tmp);
            self->tmp = 0;
        }
    }
}

void Explode(Simulation& sim, Self self)
{
    const int draw = sim.rng.Next();
    // Two bits give 0 to 3, hence an offset of -1 to 2. Each call reads its own pair of bits, so
    // one draw serves them all.
    const auto offset = [draw](int bit) { return (draw >> bit & 3) - 1; };
    const auto heat = [](Particle* debris) {
        if (debris)
            debris->temp = 7000;
    };

    self.Recreate(QX_EXOT);
    self->tmp2 = sim.rng.Below(1000);
    heat(SpawnForced(sim, self.x + offset(4), self.y + offset(6), QX_ELEC));
    heat(SpawnForced(sim, self.x + offset(8), self.y + offset(10), QX_PHOT));
    heat(sim.Spawn(self.x + offset(12), self.y + sim.rng.Between(-1, 1), QX_BREC));
    self->temp = 9000;
    self.Pressure() += 50;
}

// Cold flame passes the same cell twice; a defused cell passes its neighbour and itself, and so
// pays with its own charge.
void Defuse(Particle& defused, Particle& drained)
{
    defused.tmp2 = 1;
    drained.tmp = 0;
}

void ReactAsVibranium(Simulation& sim, Self self, Neighbour other)
{
    if (other.type == QX_ANAR && self->type != QX_BVBR) {
        self.Become(QX_BVBR);
        self.Pressure() -= 1;
    } else if (self->life == 0) {
        if (other.type == QX_EXOT && sim.rng.OneIn(25)) {
            self.Recreate(QX_EXOT);
        } else if (other.element().Has(TYPE_ENERGY)) {
            self->tmp += 20;
            other.Kill();
        }
    } else if (other.type == QX_CFLM) {
        Defuse(*self, *self);
    } else if (IsVibranium(other.type)) {
        // A burning cell feeds 45 a frame to each idle one it touches, enough to take an empty one
        // past 1000 in 23 frames, so one fuse sets off the next.
        if (other->life == 0)
            other->tmp += 45;
        else if (self->tmp2 && self->life > DefusesOthersAbove && !sim.rng.OneIn(2))
            Defuse(*other, *self);
    }
}

void ShareEnergy(Simulation& sim, Self self)
{
    for (int attempt = 0; attempt < 9; attempt++) {
        const Neighbour other = RandomPixelInReach(sim, self);
        if (IsVibranium(other.type) && !IsOwnPixel(other) && self->tmp > other->tmp) {
            // Half the gap, rounded down, keeps the total and never overshoots: 101 and 50 become
            // 76 and 75.
            const int share = (self->tmp - other->tmp) / 2;
            other->tmp += share;
            self->tmp -= share;
            return;
        }
    }
}

/// Flickers ever faster as the fuse runs down: in green, or in blue once defused.
void DrawFuse(const Particle& part, ParticleLook& look)
{
    // Runs from 0 to about 4.4, so the sine's argument grows from 1 to about 82, ever faster.
    const double burnt = float(FuseLength - part.life) * 0.005882353f;
    const int flicker = ToInt(std::fabs(std::sin(std::exp(burnt))) * 200);
    look.SetColour(flicker, part.tmp2 ? flicker : 255, part.tmp2 ? 255 : flicker);
    look.SetFire(90, look.colR, look.colG, look.colB);
    look.pixelMode = FIRE_BLEND;
}

void DrawCharge(const Particle& part, ParticleLook& look)
{
    // Below 1000 this is 0 to 99. Green is capped at 175 because VIBR's own colour already has 80
    // of it.
    const float percent = float(part.tmp / 10);
    const auto scaled = [percent](float factor, float max) { return ToInt(ClampFloat(percent * factor, 0, max)); };
    look.AddColour(scaled(2, 255), scaled(2, 175), scaled(2, 255));
    look.SetFire(scaled(0.6f, 60), look.colR / 2, look.colG / 2, look.colB / 2);
    look.pixelMode |= FIRE_BLEND;
}

} // namespace

Step UpdateVibranium(Simulation& sim, Self self)
{
    if (self->life == 0)
        Charge(self);
    else
        Leak(sim, self);

    // Tested at 1, not 0, because 0 already means that no fuse is running.
    if (self->life == 1) {
        if (!self->tmp2) {
            Explode(sim, self);
            return Step::End;
        }
        self->temp = 273.15f;
        self->tmp = self->tmp2 = 0;
    }

    for (const Neighbour pixel : self.Surroundings<1>())
        if (const Neighbour other = self.MatterOrEnergyAt(pixel.dx, pixel.dy))
            ReactAsVibranium(sim, self, other);
    ShareEnergy(sim, self);
    // Cold and suction can take the charge below 0 in Charge; the floor is restored here.
    self->tmp = std::max(self->tmp, 0);
    return Step::Continue;
}

Looks DrawVibranium(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp >= FullCharge || part.life)
        DrawFuse(part, look);
    else
        DrawCharge(part, look);
    return Looks::PerParticle;
}
