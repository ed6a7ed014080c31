// Deuterium oxide: shrinks in the cold and under Newtonian gravity, and swells in the heat. `life` is how many more
// particles' worth of liquid this one holds, which is also the fuel that neutrons release (see NEUT.cpp).

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

/// The `life` that the particle tends to.
int Capacity(Simulation& sim, Self self)
{
    const int capacity = PackingAt(sim, self->temp);
    const float gravity = std::fabs(self.In(sim.gravityFieldY)) + std::fabs(self.In(sim.gravityFieldX));
    // Without gravity the factor is 5 - 8 / 2 = 1, which leaves the packing as it is. Field
    // strengths that add up to 2 give 5 - 8 / 4 = 3, and however strong the field, the factor
    // stays below 5.
    return ToInt(float(capacity) * (5 - 8 / (gravity + 2)));
}

// Swallows adjacent deuterium. A particle stands for life + 1 units of liquid, hence the extra 1:
// with a capacity of 20, lives of 10 and 4 become 15, and 11 + 5 = 16 units remain 16. The sum
// must be below the capacity before that 1 is added, so the result never exceeds it.
void Gather(Simulation& sim, Self self, int capacity)
{
    for (const Neighbour other : self.Neighbours<1>())
        if (self->life < capacity && other.type == QX_DEUT && sim.rng.OneIn(3) && other->life + self->life < capacity) {
            self->life += other->life + 1;
            other.Kill();
        }
}

// The reverse of Gather: each free cell around takes one unit as a new drop with life 0, until
// life is down to the capacity.
void Spread(Simulation& sim, Self self, int capacity)
{
    for (const Neighbour space : self.Surroundings<1>()) {
        // Strong heat may push the capacity below zero, but life must not follow it there.
        if (self->life <= std::max(capacity, 0))
            return;
        // Life is reduced only once a drop exists, so a failed spawn loses no liquid.
        if (Particle* drop = space ? nullptr : sim.Spawn(space.x, space.y, QX_DEUT)) {
            self->life--;
            drop->life = 0;
            drop->temp = self->temp;
        }
    }
}

Step UpdateDeuterium(Simulation& sim, Self self)
{
    const int capacity = Capacity(sim, self);
    if (self->life < capacity)
        Gather(sim, self, capacity);
    else
        Spread(sim, self, capacity);

    // Levels the liquid out at random within two pixels. It flows only from the fuller particle to
    // the emptier one.
    for (int attempt = 0; attempt < 4; attempt++) {
        const Neighbour other = RandomNeighbour<2>(sim, self);
        if (other.type == QX_DEUT && !IsOwnPixel(other) && self->life > other->life && self->life > 0)
            EvenOut(self->life, other->life);
    }
    return Step::Continue;
}

Looks DrawDeuterium(GraphicsContext&, Particle& part, ParticleLook& look)
{
    constexpr int GlowsFrom = 700;
    look.AddColour(part.life, 2 * part.life, 3 * part.life);
    if (part.life >= GlowsFrom) {
        // The fire takes its colour from the channels just brightened, so this has to come after
        // AddColour.
        look.SetFire(60, look.colR, look.colG, look.colB);
        look.pixelMode |= PMODE_GLOW | FIRE_ADD;
    } else {
        look.pixelMode |= PMODE_BLUR;
    }
    return Looks::PerParticle;
}

} // namespace

Element_DEUT::Element_DEUT()
{
    Identifier = "DEFAULT_QX_DEUT";
    Name = "DEUT";
    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Colour = 0x153F;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 31;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 251;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateDeuterium;
    Graphics = DrawDeuterium;
}
