// Gold: turns rust back into iron, takes sparks across a gap and absorbs neutrons. As a conductor it rests for `life`
// frames after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

constexpr int Reach = 4;

// Samples eight random pixels instead of scanning the whole reach, so repair is gradual. A pixel
// drawn twice does no harm, as it is iron by then.
void ReverseCorrosion(Simulation& sim, Self self)
{
    for (int attempt = 0; attempt < 8; attempt++) {
        const Neighbour rust = RandomNeighbour<Reach>(sim, self);
        // True when exactly one offset is 0: (3, 0) counts, while (2, 1) and (0, 0) do not.
        const bool inLine = (rust.dx == 0) != (rust.dy == 0);
        // Sound BMTL has `tmp` 0 and is left alone, so only rusted metal becomes iron.
        if (inLine && rust.type == QX_BMTL && rust->tmp) {
            rust->tmp = 0;
            rust.Become(QX_IRON);
        }
    }
}

void CatchSpark(Self self)
{
    // Looks exactly four pixels away along each axis; whatever lies in the gap between is not
    // examined.
    for (const Neighbour other : {self.At(-Reach, 0), self.At(Reach, 0), self.At(0, -Reach), self.At(0, Reach)})
        if (IsFreshSpark(other)) {
            self->type = QX_SPRK; // it stays gold in the map for the rest of the frame
            self->ctype = QX_GOLD;
            self->life = NewSparkLife;
        }
}

Step UpdateGold(Simulation& sim, Self self)
{
    ReverseCorrosion(sim, self);
    // Gold that is still resting must not catch a spark, or its rest would be cut short.
    if (self->life == 0)
        CatchSpark(self);
    // Neutrons pass through gold, so one can share its pixel; it is looked up in the photon map
    // and lasts seven updates on average.
    if (const MapCell energy = sim.photons[self.y][self.x]; energy.Type() == QX_NEUT && sim.rng.OneIn(7))
        sim.KillPart(energy.Index());
    return Step::Continue;
}

Looks DrawGold(GraphicsContext& context, Particle&, ParticleLook& look)
{
    // Each channel has its own draw, so the hue shimmers as well as the brightness.
    for (int* channel : {&look.colR, &look.colG, &look.colB})
        *channel += context.rng.Between(-5, 4);
    return Looks::PerParticle;
}

} // namespace

Element_GOLD::Element_GOLD()
{
    Identifier = "DEFAULT_QX_GOLD";
    Name = "GOLD";
    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Colour = 0xDCAD2C;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 1337;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateGold;
    Graphics = DrawGold;
}
