// WireWorld: a cellular automaton whose electrons start at sparks on PSCN and spark the NSCN that they pass. `tmp` is
// the cell's state in this frame and `ctype` its next; the particle pass copies the one to the other for all cells at
// once.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

enum WireState : int { Copper, Head, Tail };

Step UpdateWireworld(Simulation& sim, Self self)
{
    const int state = self->tmp;
    self->ctype = state == Head ? Tail : Copper;
    int heads = 0;
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (IsTrigger(neighbour) && neighbour->ctype == QX_PSCN) {
            self->ctype = Head;
            return Step::Continue;
        }
        if (neighbour.type == QX_NSCN && state == Head)
            sim.Spawn(neighbour.x, neighbour.y, QX_SPRK);
        else if (neighbour.type == QX_WIRE && neighbour->tmp == Head)
            heads++;
    }
    if (state == Copper && (heads == 1 || heads == 2))
        self->ctype = Head;
    return Step::Continue;
}

Looks DrawWireworld(GraphicsContext&, Particle& part, ParticleLook& look)
{
    switch (part.ctype) {
    case Copper: look.SetColour(255, 204, 0); break;
    case Head: look.SetColour(50, 100, 255); break;
    case Tail: look.SetColour(255, 100, 50); break;
    }
    return Looks::PerParticle;
}

} // namespace

Element_WIRE::Element_WIRE()
{
    Identifier = "DEFAULT_QX_WIRE";
    Name = "WWLD";
    Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
    Colour = 0xFFCC00;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 250;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateWireworld;
    Graphics = DrawWireworld;
}
