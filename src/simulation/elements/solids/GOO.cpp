// Goo: once pressure has softened it, it drifts with the air and disappears. `life` is 0 until then, and counts down.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateGoo(Simulation& sim, Self self)
{
    if (self->life == 0 && self.Pressure() > 1)
        self->life = sim.rng.Between(300, 379);
    if (self->life > 0) {
        self->vx += 0.1f * self.In(sim.airVelocityX);
        self->vy += 0.1f * self.In(sim.airVelocityY);
    }
    return Step::Continue;
}

} // namespace

Element_GOO::Element_GOO()
{
    Identifier = "DEFAULT_QX_GOO";
    Name = "GOO";
    Description = "Deforms and disappears under pressure.";
    Colour = 0x804000;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = 100;
    Hardness = 12;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 75;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateGoo;
}
