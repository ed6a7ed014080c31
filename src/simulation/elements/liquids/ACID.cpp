// Acid: dissolves what is not behind glass, sets off explosives and makes caustic gas with steam. `life` is its
// strength, which evens out through a pool.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/liquids/Corrosion.h"

namespace {

// Strength passes only from the stronger acid to a weaker one. When the weaker of a pair makes the
// draw, nothing happens, and a neighbour in the acid's own pixel is left out.
void ShareStrength(Simulation& sim, Self self)
{
    const Neighbour other = RandomNeighbour<2>(sim, self);
    if (!IsOwnPixel(other) && other.type == QX_ACID && other->life < self->life && self->life > 0)
        EvenOut(self->life, other->life);
}

Step UpdateAcid(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        switch (neighbour.type) {
        case QX_GUNP:
        case QX_NITR:
        case QX_PLEX:
        case QX_RBDM:
        case QX_LRBD:
            self.Become(QX_FIRE);
            neighbour.Become(QX_FIRE);
            self->life = neighbour->life = 4;
            break;
        case QX_WTRV:
            if (sim.rng.OneIn(250)) {
                self.Become(QX_CAUS);
                // A draw below SpentStrength, 50, gives gas that dissolves nothing and dies at the
                // first target that Corrode tries.
                self->life = sim.rng.Between(25, 74);
                neighbour.Kill();
            }
            break;
        default:
            // End means that the acid has been killed, so the loop must not go on using it.
            if (Corrode(sim, self, neighbour) == Step::End)
                return Step::End;
        }
    }
    // Each call draws one random neighbour, so two calls give two chances a frame to even out.
    ShareStrength(sim, self);
    ShareStrength(sim, self);
    return Step::Continue;
}

Looks AcidGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // Spent acid gets the least glow, 1. From 50 it rises by 3 a point: 50 gives 3, 60 gives 33,
    // and 75 or more gives 78.
    const int glow = part.life < SpentStrength ? 1 : (std::min(part.life, 75) - SpentStrength + 1) * 3;
    look.AddColour(4 * glow, glow, 2 * glow);
    look.pixelMode |= PMODE_BLUR;
    return Looks::PerParticle;
}

} // namespace

Element_ACID::Element_ACID()
{
    Identifier = "DEFAULT_QX_ACID";
    Name = "ACID";
    Description = "Dissolves almost everything.";
    Colour = 0xED55FF;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_DEADLY;
    Weight = 10;
    Hardness = 1;
    Flammable = 40;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 34;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateAcid;
    Graphics = AcidGraphics;
}
