// Mercury: a liquid conductor that expands with heat. `tmp` is the number of further particles that this one has
// absorbed; the warmer it is, the fewer it can hold.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

void Contract(Simulation& sim, Self self, int capacity)
{
    for (const Neighbour other : self.Neighbours<1>()) {
        if (other.type == QX_MERC && self->tmp < capacity && sim.rng.OneIn(3) && self->tmp + other->tmp < capacity) {
            self->tmp += other->tmp + 1;
            other.Kill();
        }
    }
}

void Expand(Simulation& sim, Self self, int capacity)
{
    for (const Neighbour pixel : self.Surroundings<1>()) {
        if (pixel || self->tmp <= std::max(capacity, 0))
            continue;
        if (Particle* drop = sim.Spawn(pixel.x, pixel.y, QX_MERC)) {
            self->tmp--;
            drop->tmp = 0;
            drop->temp = self->temp;
            drop->dcolour = self->dcolour;
        }
    }
}

/// Evens out with a random particle within two pixels that holds less.
void Share(Simulation& sim, Self self)
{
    const Neighbour other = RandomNeighbour<2>(sim, self);
    if (!IsOwnPixel(other) && other.type == QX_MERC && self->tmp > std::max(other->tmp, 0))
        EvenOut(self->tmp, other->tmp);
}

Step UpdateMercury(Simulation& sim, Self self)
{
    const int capacity = PackingAt(sim, self->temp);
    if (self->tmp < capacity)
        Contract(sim, self, capacity);
    else if (self->tmp > capacity)
        Expand(sim, self, capacity);
    for (int attempt = 0; attempt < 4; attempt++)
        Share(sim, self);
    return Step::Continue;
}

} // namespace

Element_MERC::Element_MERC()
{
    Identifier = "DEFAULT_QX_MERC";
    Name = "MERC";
    Description = "Mercury. Volume changes with temperature, Conductive.";
    Colour = 0x736B6D;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;
    Weight = 91;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.3f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateMercury;
}
