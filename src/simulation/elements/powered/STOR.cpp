// Storage: holds one particle until a spark on PSCN, a ray or a pipe fetches it. `tmp` is the type held (0: none), with
// the rest as in Cargo.h; a `ctype` is the only element that it takes; `life` is the frames until it takes another.

#include "simulation/elements/Cargo.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

bool Takes(const Particle& store, const Neighbour& candidate)
{
    return store.tmp == QX_NONE && store.life == 0 && candidate.type != QX_STOR &&
           !candidate.element().Has(TYPE_SOLID) && (store.ctype == QX_NONE || store.ctype == candidate.type);
}

Step UpdateStore(Simulation&, Self self)
{
    if (self->life != 0 && self->tmp == QX_NONE)
        self->life--;
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (Takes(*self, neighbour)) {
            self->tmp = neighbour.type;
            LoadCargo(*self, neighbour);
        } else if (self->tmp != QX_NONE && IsFreshSpark(neighbour) && neighbour->ctype == QX_PSCN) {
            ReleaseStored(self);
        }
    }
    return Step::Continue;
}

Looks DrawStore(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp != QX_NONE) {
        look.SetColour(80, 223, 223);
        look.pixelMode |= PMODE_GLOW;
    } else {
        look.SetColour(32, 175, 175);
    }
    return Looks::PerParticle;
}

} // namespace

Element_STOR::Element_STOR()
{
    Identifier = "DEFAULT_QX_STOR";
    Name = "STOR";
    Description = "Captures and stores a single particle. releases when charged with PSCN, also passes to PIPE.";
    Colour = 0x50DFDF;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateStore;
    Graphics = DrawStore;
}
