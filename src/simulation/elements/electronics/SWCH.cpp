// Switch: carries sparks only while it is on. PSCN switches it on, NSCN off, and two erasing rays that cross on it
// toggle it. `life` is the state of Power.h; above PowerOn the switch is on, but resting after a spark.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Rays.h"
#include "simulation/elements/electronics/Sparks.h"
#include "simulation/elements/powered/Power.h"

namespace {

// Keeps a body of switch particles in one state and lets sparks into it while it is on. Each frame
// UpdateSwitch settles `life`, then goes through the neighbours: other switches hand on their
// state through FollowSwitch, and sparks turn this one into a spark. Crossing rays are checked
// last and toggle the result.
constexpr int JustToggledOn = 14;

void FollowSwitch(Particle& self, const Particle& other)
{
    // A fading switch matches neither branch, so neighbours that are still on cannot relight it
    // before it reaches 0.
    if (self.life == 0 && other.life >= PowerOn)
        self.life = other.life;
    else if (self.life >= PowerOn && IsFading(other))
        self.life = PowerFading;
}

bool RaysCross(Self self)
{
    const auto erasing = [&](int dx, int dy) {
        const Neighbour ray = self.At(dx, dy);
        return ray.type == QX_BRAY && ray->tmp == RayErasing;
    };
    // Needs one ray above or below and one to the left or right, with both upper corners empty.
    return !self.At(-1, -1) && !self.At(1, -1) && (erasing(0, -1) || erasing(0, 1)) &&
           (erasing(1, 0) || erasing(-1, 0));
}

Step UpdateSwitch(Simulation&, Self self)
{
    SettlePower(*self);
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (neighbour.type == QX_SWCH) {
            if (neighbour->life != self->life && !Insulated(self, neighbour))
                FollowSwitch(*self, *neighbour);
        } else if (neighbour.type == QX_SPRK && self->life == PowerOn && neighbour->life > 0 &&
                   neighbour->ctype != QX_PSCN && neighbour->ctype != QX_NSCN && !Insulated(self, neighbour)) {
            PutSpark(self, QX_SWCH);
        }
    }

    if (RaysCross(self)) {
        if (self->life == PowerOn)
            self->life = PowerFading;
        else if (self->life < 6)
            self->life = JustToggledOn;
    }
    return Step::Continue;
}

Looks DrawSwitch(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.life >= PowerOn) {
        look.SetColour(17, 217, 24);
        look.pixelMode |= PMODE_GLOW;
    }
    return Looks::PerParticle;
}

} // namespace

Element_SWCH::Element_SWCH()
{
    Identifier = "DEFAULT_QX_SWCH";
    Name = "SWCH";
    Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
    Colour = 0x103B11;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    // Without PROP_LIFE_DEC, as a plain countdown would run a switch that is on down to off.
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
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

    Update = UpdateSwitch;
    Graphics = DrawSwitch;
}
