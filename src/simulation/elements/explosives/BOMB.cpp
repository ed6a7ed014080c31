// Bomb: on touching something, replaces all that is around it with a flash and throws embers.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Embers.h"

namespace {

constexpr int BlastRadius = 8;

bool IsBombproof(int type)
{
    return IsAnyOf(type, QX_DMND, QX_CLNE, QX_PCLN, QX_BCLN, QX_VIBR);
}

// Bombs lying against each other do not count, nor do flying embers or what the blast could not
// destroy, so a bomb can rest on diamond without going off.
bool HasStruck(Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (!IsAnyOf(neighbour.type, QX_EMBR, QX_BOMB) && !IsBombproof(neighbour.type))
            return true;
    return false;
}

/// Row by row, and only within the field.
template <typename Action>
void ForEachPixelOfDisc(Self centre, int radius, Action action)
{
    // Walks the enclosing square and keeps what lies within the circle. For radius 8, (6, 5) gives
    // 61 and is in, while (6, 6) gives 72, above 64, and is out.
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (dx * dx + dy * dy <= radius * radius && InField(centre.x + dx, centre.y + dy))
                action(centre.x + dx, centre.y + dy);
}

// An empty cell gets its pressure and flash too, so the whole disc lights up except where
// something bombproof stands.
void Vaporise(Simulation& sim, int x, int y)
{
    if (IsBombproof(sim.pmap[y][x].Type()))
        return;
    sim.DeletePartAt(x, y);
    sim.PressureAt(x, y) += 0.1f;
    if (Particle* flash = SpawnForced(sim, x, y, QX_EMBR)) {
        flash->temp = MAX_TEMP;
        flash->tmp = EMBER_FLASH;
        // The flash is an ember, which dies when its `life` runs out, so it shows for a moment
        // only.
        flash->life = 2;
    }
}

// Embers start only in cells that the map shows as empty. A speed of 20 gives -20 to 19 along each
// axis, twice the default range.
void ThrowShrapnel(Simulation& sim, int x, int y)
{
    if (sim.pmap[y][x])
        return;
    if (Particle* ember = SpawnForced(sim, x, y, QX_EMBR))
        ThrowEmber(sim, *ember, MAX_TEMP, 20);
}

Step UpdateBomb(Simulation& sim, Self self)
{
    if (!HasStruck(self))
        return Step::Continue;
    sim.pmap[self.y][self.x] = {}; // or the blast would free the bomb's slot for an ember
    ForEachPixelOfDisc(self, BlastRadius, [&](int x, int y) { Vaporise(sim, x, y); });
    // Runs second, so that it meets the cells as the flash has left them. The disc is one pixel
    // wider: (9, 0) lies outside the flash, and what stands there is kept.
    ForEachPixelOfDisc(self, BlastRadius + 1, [&](int x, int y) { ThrowShrapnel(sim, x, y); });
    // With its map entry cleared, the bomb was not deleted by Vaporise and has to be removed here.
    self.Kill();
    return Step::End;
}

Looks DrawBomb(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.pixelMode |= PMODE_FLARE;
    return Looks::PerType;
}

} // namespace

Element_BOMB::Element_BOMB()
{
    Identifier = "DEFAULT_QX_BOMB";
    Name = "BOMB";
    Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
    Colour = 0xFFF288;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    // PROP_SPARKSETTLE keeps embers from going out on a bomb, as UpdateEmber passes over
    // neighbours that have it.
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_SPARKSETTLE;
    Weight = 30;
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

    Update = UpdateBomb;
    Graphics = DrawBomb;
}
