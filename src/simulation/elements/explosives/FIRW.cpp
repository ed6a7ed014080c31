// Firework: a flame launches it against gravity, and it bursts in a pure colour. `tmp` is its RocketStage and `life`
// the time left to rise.

#include "simulation/ColourRamps.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Fireworks.h"

namespace {

// The order counts, since stages are compared by size: a `tmp` below 0 acts as Unlit and one above
// 2 as Bursting.
enum RocketStage : int { Unlit, Rising, Bursting };

// Dividing by the length of gravity makes the push independent of its strength: it is 8 for a
// charge of 0 and 9.8 for 9. The same charge sets the time to rise, 20 to 29, so a harder launch
// also lasts longer. LaunchGravity must not return a zero vector.
void Launch(Simulation& sim, Self self)
{
    const Vector2D gravity = LaunchGravity(sim, self);
    const int charge = sim.rng.Below(10);
    const float thrust = float(charge + 40) * 0.2f / std::sqrt(gravity.x * gravity.x + gravity.y * gravity.y);
    self->tmp = Rising;
    self->life = charge + 20;
    self->vx -= gravity.x * thrust;
    self->vy -= gravity.y * thrust;
}

Step UpdateFirework(Simulation& sim, Self self)
{
    if (self->tmp >= Bursting)
        return BurstFirework(sim, self, int(fireworkColours[sim.rng.Below(ColourRampLength)]));
    if (self->tmp <= Unlit) {
        if (Touches(self, QX_FIRE, QX_PLSM, QX_THDR))
            Launch(sim, self);
    } else if (self->life <= 0) {
        // The burst itself comes with the next update, through the test at the top.
        self->tmp = Bursting;
    } else {
        // Cleared on each update of the climb, so that the firework is not taken for one that lies
        // still.
        self->flags &= ~FLAG_STAGNANT;
    }
    return Step::Continue;
}

Looks DrawFirework(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.tmp > Unlit)
        look.pixelMode |= PMODE_GLOW;
    return Looks::PerParticle;
}

} // namespace

Element_FIRW::Element_FIRW()
{
    Identifier = "DEFAULT_QX_FIRW";
    Name = "FIRW";
    Description = "Fireworks! Colorful, set off by fire.";
    Colour = 0xFFA040;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    // There is no kill flag beside PROP_LIFE_DEC, so the firework outlasts its countdown and can
    // burst when `life` reaches 0.
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 55;
    Hardness = 30;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.2f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateFirework;
    Graphics = DrawFirework;
}
