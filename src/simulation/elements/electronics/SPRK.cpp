// Spark: a conductor while current passes through it. `ctype` is the conductor and `life` the frames left; all other
// fields are still the conductor's. Which neighbours it passes to is in Conduction.cpp.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Conduction.h"
#include "simulation/elements/electronics/Sparks.h"
#include "simulation/elements/explosives/Fire.h"
#include "simulation/elements/gases/Fusion.h"

namespace {

/// The frames for which a conductor takes no new spark, which keeps a pulse from running backwards.
int RestAfterSpark(int conductor)
{
    switch (conductor) {
    case QX_WATR: return 64;
    case QX_SLTW: return 54;
    case QX_SWCH: return 14; // settles to on
    default: return 4;
    }
}

void Expire(Simulation& sim, Self self, int conductor)
{
    // These cool to room temperature at once; other conductors keep the heat they had as a spark.
    if (IsAnyOf(conductor, QX_WATR, QX_SLTW, QX_PSCN, QX_NSCN, QX_INWR, QX_ETRD))
        self->temp = R_TEMP;
    // A `ctype` that is no valid element leaves metal behind, with metal's rest.
    const int type = sim.IsParticleType(conductor) ? conductor : QX_METL;
    self->ctype = 0;
    self->life = RestAfterSpark(type);
    self.Become(type);
}

/// Jumps to the nearest idle electrode, leaving a trail of plasma.
void Arc(Simulation& sim, Self self)
{
    constexpr int ArrivalLife = 9;
    const int nearest = sim.FindClosestParticle(self.index, QX_ETRD);
    if (nearest < 0)
        return;
    // Only an insulator at the midpoint stops the arc; one elsewhere on the line does not.
    const ParticleRef target{&sim, nearest, sim.parts[nearest].PixelX(), sim.parts[nearest].PixelY()};
    if (!InField(target.x, target.y) || Insulated(self, target))
        return;
    sim.CreatePartLine(self.x, self.y, target.x, target.y, QX_PLSM);
    RestElectrode(self);
    // Others see a fresh spark only from `life` 3 down, so starting at 9 delays the arrival.
    PutSpark(target, QX_ETRD, ArrivalLife);
}

void IoniseNobleGas(Simulation& sim, Self self)
{
    self->life = sim.rng.Between(50, 199);
    self.Become(QX_PLSM);
    self->ctype = QX_NBLE;
    // Must be read before the temperature is overwritten below.
    if (self->temp > 5273.15f)
        self->tmp |= FusionPlasma;
    self->temp = 3500;
    self.Pressure() += 1;
}

void Electrolyse(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (!IsAnyOf(neighbour.type, QX_WATR, QX_DSTW, QX_SLTW))
            continue;
        // Per water neighbour and frame, 0 gives oxygen and 1 or 2 give hydrogen: the two to one
        // of water, at 3% in all.
        const int percentile = sim.rng.Below(100);
        if (percentile < 3)
            neighbour.Become(percentile == 0 ? QX_O2 : QX_H2);
    }
}

/// Sets up a bolt that leaves the coil through `gap`, and takes its energy from the coil and the air.
void ChargeBolt(Simulation& sim, Self coil, const Neighbour& gap, Particle& bolt)
{
    constexpr double HalfDegreesPerRadian = 114.59155902616465;
    const int size = coil->tmp;
    // Size 300 gives 42 to 62 frames. The temperature below is derived from this, so a longer bolt
    // is also hotter.
    bolt.life = size / 7 + sim.rng.Below(size / 15 + 2);
    bolt.tmp2 = 1;
    bolt.temp = float(bolt.life * size) * 0.4f;
    // The minus turns downward y into upward angles: a gap straight above gives about 180 half
    // degrees, a quarter turn.
    bolt.tmp = ToInt(std::atan2(-gap.dy, gap.dx) * HalfDegreesPerRadian);

    coil->life = std::min(coil->life, 60);
    // A coil of size 300 at 2000 K loses 400 and then 600, leaving 1000.
    coil->temp = coil->temp - 0.2f * coil->temp - float(2 * size);
    // Moves the pressure towards zero by at most 0.5: 3 becomes 2.5, and 0.2 becomes 0.
    coil.Pressure() -= ClampFloat(coil.Pressure(), -0.5f, 0.5f);
}

void ThrowLightning(Simulation& sim, Self coil)
{
    const int size = coil->tmp = std::min(coil->tmp, 300);
    if (size <= 4)
        return;
    // Larger coils strike more rarely, one in 11 per gap at size 10 and one in 4506 at 300. The
    // bolt starts one pixel beyond the gap, and the coil pays only if it could be spawned.
    for (const Neighbour gap : coil.Surroundings<1>())
        if (!gap && sim.rng.OneIn(size * size / 20 + 6))
            if (Particle* bolt = sim.Spawn(gap.x + gap.dx, gap.y + gap.dy, QX_LIGH))
                ChargeBolt(sim, coil, gap, *bolt);
}

Step UpdateSpark(Simulation& sim, Self self)
{
    // Kept in a local because Arc and IoniseNobleGas may turn the spark into something else before
    // PassSparkOn needs the conductor.
    const int conductor = self->ctype;
    UpdateFire(sim, self);
    if (self->life <= 0) {
        Expire(sim, self, conductor);
        return Step::Continue;
    }

    // For what must happen once per spark, just before it expires.
    const bool lastFrame = self->life == 1;
    switch (conductor) {
    case QX_SPRK: self.Kill(); return Step::End;
    case QX_NTCT:
    // Their own update does not run while the type is SPRK, so the cooling is done here.
    case QX_PTCT: UpdateSemiconductor(sim, self); break;
    case QX_ETRD:
        if (lastFrame)
            Arc(sim, self);
        break;
    case QX_NBLE:
        if (lastFrame && self->tmp != 1)
            IoniseNobleGas(sim, self);
        break;
    case QX_IRON: Electrolyse(sim, self); break;
    case QX_TESC: ThrowLightning(sim, self); break;
    case QX_TUNG:
        // Gains 5.5 K a frame on average. These steps end near 3610 at most, short of the 3695 at
        // which TUNG melts.
        if (self->temp < 3595)
            self->temp += float(sim.rng.Between(-4, 15));
        break;
    }
    PassSparkOn(sim, self, conductor);
    return Step::Continue;
}

Looks DrawSpark(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.SetFire(80, 170, 200, 220);
    look.pixelMode |= FIRE_ADD;
    return Looks::PerType;
}

} // namespace

Element_SPRK::Element_SPRK()
{
    Identifier = "DEFAULT_QX_SPRK";
    Name = "SPRK";
    Description =
        "Electricity. The basis of all electronics in KSO, travels along wires and other conductive elements.";
    Colour = 0xFFFF80;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    // UpdateSpark only tests `life`; the countdown to Expire relies on PROP_LIFE_DEC.
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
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
    HotAir = 0.001f;

    Update = UpdateSpark;
    Graphics = DrawSpark;
}
