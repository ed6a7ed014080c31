// Destructive bomb: drills through nearly anything with heat and pressure. `life` is 0 until it first strikes, and then
// what it has left to spend on destroying things.

#include "simulation/ElementTraits.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

// The first 20 of pressure come with each hit. Half of the hits also turn the fuel into a neutron
// at full heat, for 10 more pressure and 4 of `life`.
void SplitFuel(Simulation& sim, Self self, Neighbour fuel)
{
    self.Pressure() += 20;
    if (sim.rng.OneIn(2))
        return;
    fuel.Recreate(QX_NEUT);
    fuel->temp = MAX_TEMP;
    self.Pressure() += 10;
    self->life -= 4;
}

// One strike in three destroys the target; the others heat it, if it conducts heat at all.
void DestroyOrHeat(Simulation& sim, Self self, Neighbour target)
{
    if (sim.rng.OneIn(3)) {
        target.Kill();
        // A solid costs 12 and anything else 4. The floor of 1 matters because 0 means not yet
        // struck and would be charged afresh: with 10 left, a solid leaves 1, not -2, and the
        // countdown then ends the drill.
        self->life = std::max(self->life - (target.element().Has(TYPE_SOLID) ? 12 : 4), 1);
    } else if (target.element().HeatConduct) {
        target->temp = MAX_TEMP;
    }
}

Step UpdateDrill(Simulation& sim, Self self)
{
    // It tries one random spot within two pixels per frame. Drawing an empty one, or something it
    // cannot break, costs no `life` and adds no pressure.
    const Neighbour target = RandomNeighbour<2>(sim, self);
    if (IsAnyOf(target.type, QX_NONE, QX_DEST, QX_DMND) || IsCloner(target.type))
        return Step::Continue;

    // A charge above 37 is rolled again at the next strike, with another 60 of pressure. A roll of
    // 45 that loses only 1 to the countdown is 44 and starts over; one of 37 or less just runs
    // down.
    if (self->life < 1 || self->life > 37) {
        self->life = sim.rng.Between(30, 49);
        self.Pressure() += 60;
    }
    if (IsAnyOf(target.type, QX_PLUT, QX_DEUT))
        SplitFuel(sim, self, target);
    else if (target.type == QX_INSL)
        target.Recreate(QX_PLSM);
    else
        DestroyOrHeat(sim, self, target);
    self->temp = MAX_TEMP;
    // Added at each strike, so a first one brings 60 + 80 = 140 before what the target itself
    // adds.
    self.Pressure() += 80;
    return Step::Continue;
}

Looks DrawDrill(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.pixelMode |= part.life ? PMODE_LFLARE : PMODE_SPARK;
    return Looks::PerParticle;
}

} // namespace

Element_DEST::Element_DEST()
{
    Identifier = "DEFAULT_QX_DEST";
    Name = "DEST";
    Description = "More destructive Bomb, can break through virtually anything.";
    Colour = 0xFF3311;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    // PROP_LIFE_KILL_DEC removes the drill when its `life` counts down to 0, yet lets one that
    // waits at 0 live.
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = 101;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 150;

    Advection = -0.05f;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.4f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateDrill;
    Graphics = DrawDrill;
}
