// Delay: passes a spark from PSCN on to NSCN after as many frames as it has degrees Celsius. `life` is the frames left.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

/// Starts whichever of the two is idle. The one in the later slot has yet to count this frame, and is given it.
void ShareCountdown(Self self, const Neighbour& other)
{
    const int lead = self.index < other.index;
    if (self->life == 0 && other->life != 0)
        self->life = other->life - lead;
    else if (self->life != 0 && other->life == 0)
        other->life = self->life + lead;
}

Step UpdateDelay(Simulation& sim, Self self)
{
    const bool runsOut = self->life == 1;
    if (self->life > 0)
        self->life--;
    self->temp = std::max(self->temp, 274.15f);

    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (Insulated(self, neighbour))
            continue;
        // In single precision whole degrees give whole frames; in double they fall just short.
        if (IsFreshSpark(neighbour) && neighbour->ctype == QX_PSCN && self->life == 0)
            self->life = ToInt(self->temp - 273.15f);
        else if (neighbour.type == QX_DLAY)
            ShareCountdown(self, neighbour);
        else if (neighbour.type == QX_NSCN && runsOut)
            sim.Spawn(neighbour.x, neighbour.y, QX_SPRK);
    }
    return Step::Continue;
}

Looks DrawDelay(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (const double delay = part.temp - 273.15; delay > 0) {
        const int percentLeft = ToInt(part.life / delay * 100);
        look.AddColour(percentLeft, percentLeft, percentLeft);
    }
    return Looks::PerParticle;
}

} // namespace

Element_DLAY::Element_DLAY()
{
    Identifier = "DEFAULT_QX_DLAY";
    Name = "DLAY";
    Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
    Colour = 0x753590;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 277.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateDelay;
    Graphics = DrawDelay;
}
