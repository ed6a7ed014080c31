// Sponge: soaks up water and passes it on, and gives it back when it is full, squeezed or hot. `life` is the water that
// it holds.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

constexpr int Capacity = 50;
constexpr float BoilingPoint = 374;

/// How readily a liquid is drawn in, where 500 is certain for a dry sponge; 0 for never.
int Absorbency(int type)
{
    switch (type) {
    case QX_WATR:
    case QX_DSTW:
    case QX_FRZW: return 500;
    case QX_CBNW: return 100;
    case QX_SLTW: return 50;
    case QX_PSTE: return 20;
    default: return 0;
    }
}

/// Leaves behind what was in the water.
void DrainLiquid(Simulation& sim, Neighbour liquid)
{
    if (liquid.type == QX_PSTE)
        liquid.Recreate(QX_CLST);
    else if (liquid.type == QX_CBNW)
        liquid.Become(QX_CO2);
    else if (liquid.type == QX_SLTW && sim.rng.OneIn(4))
        liquid.Become(QX_SALT);
    else
        liquid.Kill();
}

void Absorb(Simulation& sim, Self self)
{
    const std::int64_t reluctance = std::int64_t(self->life) * 10000 / Capacity + 500; // never 0
    for (const Neighbour liquid : self.Neighbours<1>()) {
        const int absorbency = Absorbency(liquid.type);
        if (absorbency && self->life < Capacity && sim.rng.Next() % reluctance < absorbency) {
            DrainLiquid(sim, liquid);
            self->life++;
        }
    }
}

/// Lets water out into the free pixels around as particles of `type`, and hands each to `released`.
template <typename Action>
void Release(Simulation& sim, Self self, int type, Action released)
{
    for (const Neighbour space : self.Surroundings<1>())
        if (Particle* water = space || self->life <= 0 ? nullptr : sim.Spawn(space.x, space.y, type)) {
            self->life--;
            released(*water);
        }
}

/// As EvenOut, but the drier sponge's half is a shift: it rounds down where the difference of two extreme amounts
/// has wrapped around.
void PassWater(int& wetter, int& drier)
{
    const int difference = wetter - drier;
    if (difference == 1) {
        wetter--, drier++;
        return;
    }
    drier += difference >> 1;
    wetter -= difference / 2;
}

void ShareWater(Simulation& sim, Self self)
{
    for (int attempt = 0; attempt < 9; attempt++) {
        const Neighbour other = RandomNeighbour<2>(sim, self);
        if (other.type == QX_SPNG && !IsOwnPixel(other) && self->life > other->life && self->life > 0)
            return PassWater(self->life, other->life);
    }
}

/// Returns the number of flames.
int DampFlames(Self self)
{
    int flames = 0;
    for (const Neighbour flame : self.Neighbours<1>()) {
        if (flame.type != QX_FIRE)
            continue;
        flames++;
        if (flame->life > 2)
            flame->life -= std::max(flame->life / 60, 1);
    }
    return flames;
}

/// The flames take their share of the water whether or not the steam has room.
void BoilOff(Simulation& sim, Self self, int flames)
{
    if (flames && self->life > 3)
        self->life -= self->life / 3;
    int owed = flames == 1 ? 1 : flames / 2;
    Release(sim, self, QX_WTRV, [&](Particle& steam) {
        owed--;
        steam.temp = self->temp;
        self->temp -= 20;
    });
    if (owed > 0)
        self->life = std::max(self->life - owed, 0);
}

Step UpdateSponge(Simulation& sim, Self self)
{
    if (self->life < Capacity && std::fabs(self.Pressure()) <= 3 && self->temp <= BoilingPoint)
        Absorb(sim, self);
    else
        Release(sim, self, QX_WATR, [](Particle&) {});
    ShareWater(sim, self);

    const int flames = self->life > 0 ? DampFlames(self) : 0;
    if (flames || self->temp >= BoilingPoint)
        BoilOff(sim, self, flames);
    return Step::Continue;
}

Looks DrawSponge(GraphicsContext&, Particle& part, ParticleLook& look)
{
    const int shade = 15 * part.life;
    look.SetColour(std::max(look.colR - shade, 50), std::max(look.colG - shade, 50), std::max(look.colB - shade, 20));
    return Looks::PerParticle;
}

} // namespace

Element_SPNG::Element_SPNG()
{
    Identifier = "DEFAULT_QX_SPNG";
    Name = "SPNG";
    Description = "Sponge, absorbs water. Is not a moving solid.";
    Colour = 0xFFBE30;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 30;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 2730;
    HighTemperatureTransition = QX_FIRE;

    Update = UpdateSponge;
    Graphics = DrawSponge;
}
