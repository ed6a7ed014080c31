// Warp: an invisible gas that swaps places with matter. `life` is the time it has left, which every swap extends.
// `tmp2` is the charge that it brought from exotic matter: with enough it is hot, presses outward and sheds electrons.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

void Discharge(Simulation& sim, Self self)
{
    self->temp = 10000;
    self.Pressure() += float(self->tmp2 / 5000);
    if (sim.rng.OneIn(50))
        SpawnForced(sim, self.x, self.y, QX_ELEC);
}

void SwapWith(Simulation& sim, Self self, Neighbour other)
{
    self->x = other->x;
    self->y = other->y;
    self->life += 4;
    other->x = float(self.x);
    other->y = float(self.y);
    other->vx = float(sim.rng.Below(4)) - 1.5f;
    other->vy = float(sim.rng.Between(-2, 1));
    sim.pmap[self.y][self.x] = sim.pmap[other.y][other.x];
    sim.pmap[other.y][other.x] = MapCell(self.index, self->type);
}

Step UpdateWarp(Simulation& sim, Self self)
{
    if (self->tmp2 > 2000)
        Discharge(sim, self);
    for (int attempt = 0; attempt < 5; attempt++) {
        const Neighbour other = RandomNeighbour<1>(sim, self);
        if (IsOwnPixel(other) ||
            IsAnyOf(other.type, QX_NONE, QX_STKM, QX_WARP, QX_STKM2, QX_DMND, QX_CLNE, QX_BCLN, QX_PCLN))
            continue;
        SwapWith(sim, self, other);
        break;
    }
    return Step::Continue;
}

Looks DrawWarp(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.colA = 0;
    look.SetColour(0, 0, 0);
    look.pixelMode &= ~PMODE;
    return Looks::PerParticle;
}

} // namespace

Element_WARP::Element_WARP()
{
    Identifier = "DEFAULT_QX_WARP";
    Name = "WARP";
    Description = "Displaces other elements.";
    Colour = 0x101010;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 1;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 100;

    Advection = 0.8f;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0;
    Diffusion = 3;
    HotAir = 0;

    Update = UpdateWarp;
    Graphics = DrawWarp;
}
