// Gel: soaks up water and clings to what it touches. `tmp` is the water that it holds, 0 to 100: wet gel conducts heat
// better, and saturated gel no longer clings.

#include "simulation/elements/Elements.h"

namespace {

constexpr int Saturated = 100;

/// Takes in one unit of water in `count` of `reluctance` cases.
bool Absorb(Simulation& sim, Particle& gel, int count, int reluctance)
{
    // Full gel is turned away before the roll. On true the unit is already counted, so the caller
    // must remove or change its source, or water would appear from nothing.
    if (gel.tmp >= Saturated || !sim.rng.Chance(count, reluctance))
        return false;
    gel.tmp++;
    return true;
}

/// Passes one unit of water on to what is clearly drier.
void Seep(Particle& gel, int& otherWater)
{
    // Needs a gap of at least 2: 6 and 4 become 5 and 5, but 5 and 4 stay. Without this, a single
    // unit would pass back and forth between two gels for ever.
    if (otherWater + 1 < gel.tmp) {
        otherWater++;
        gel.tmp--;
    }
}

void ExchangeWater(Simulation& sim, Particle& gel, Neighbour neighbour, int reluctance)
{
    switch (neighbour.type) {
    case QX_WATR:
    case QX_DSTW:
    case QX_FRZW:
        if (Absorb(sim, gel, 500, reluctance))
            neighbour.Kill();
        break;
    case QX_PSTE:
        if (Absorb(sim, gel, 20, reluctance))
            neighbour.Recreate(QX_CLST);
        break;
    case QX_SLTW:
        // Only the water is taken up, and in one case of four the salt is left behind.
        if (!Absorb(sim, gel, 50, reluctance))
            break;
        if (sim.rng.OneIn(4))
            neighbour.Become(QX_SALT);
        else
            neighbour.Kill();
        break;
    case QX_CBNW:
        if (Absorb(sim, gel, 100, reluctance))
            neighbour.Become(QX_CO2);
        break;
    case QX_SPNG:
        if (gel.tmp < Saturated && neighbour->life >= gel.tmp) {
            neighbour->life--;
            gel.tmp++;
        } else {
            Seep(gel, neighbour->life);
        }
        break;
    case QX_GEL: Seep(gel, neighbour->tmp); break;
    }
}

/// Other gel and what does not fall pull from two pixels away, anything else only from one.
void Cling(Particle& gel, Neighbour neighbour)
{
    const Element& element = neighbour.element();
    const bool adjacent = std::abs(neighbour.dx) < 2 && std::abs(neighbour.dy) < 2;
    const bool inReach = adjacent || neighbour.type == QX_GEL || element.Falldown == FALL_NONE;
    const float dx = gel.x - neighbour->x, dy = gel.y - neighbour->y;
    const float squared = dx * dx + dy * dy;
    // The negated comparison also returns when the distance is NaN, which keeps NaN out of the
    // velocities.
    if (!inReach || !(squared > 1.5f))
        return;

    const float rest = squared - 0.5f;
    // The first factor is negative, so the gel is drawn towards the neighbour. At a squared
    // distance of 4 it is 3.5 / 7.5 - 0.5, about -0.033, and the pull about -0.167. The integer
    // division gives 0 up to 99 and 1 at 100, so the pull stays whole until the gel is full and
    // then drops to nothing.
    float pull = (rest / (squared + rest) - 0.5f) * float(5 - 5 * (gel.tmp / Saturated));
    if (element.State == ST_LIQUID)
        pull = float(pull * 0.1);
    gel.vx += dx * pull;
    gel.vy += dy * pull;
    // Powders and goo are pulled back in return. With other neighbours only the gel moves.
    if (element.Has(TYPE_PART) || neighbour.type == QX_GOO) {
        neighbour->vx -= dx * pull;
        neighbour->vy -= dy * pull;
    }
}

Step UpdateGel(Simulation& sim, Self self)
{
    // Must come first: the reluctance, the pull and the colour all count on 0 to 100.
    self->tmp = std::clamp(self->tmp, 0, Saturated);
    // Grows from 500 when dry to 1500 when full, so dry gel always takes water, at 500 in 500, and
    // half-full gel takes it half the time. It is fixed before the loop, so water gained in this
    // frame does not change it.
    const int reluctance = self->tmp * 10 + 500;
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        ExchangeWater(sim, *self, neighbour, reluctance);
        Cling(*self, neighbour);
    }
    return Step::Continue;
}

Looks GelGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    const int water = part.tmp;
    // Runs from orange (255, 186, 0) when dry to blue (70, 71, 173) at 100.
    look.SetColour(water * -223 / 120 + 255, water * -138 / 120 + 186, water * 208 / 120);
    look.pixelMode |= PMODE_BLUR;
    return Looks::PerParticle;
}

} // namespace

Element_GEL::Element_GEL()
{
    Identifier = "DEFAULT_QX_GEL";
    Name = "GEL";
    Description = "Gel. A liquid with variable viscosity and heat conductivity.";
    Colour = 0xFF9900;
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

    Update = UpdateGel;
    Graphics = GelGraphics;
}
