// Tungsten: a conductor that glows when hot, melts very late, burns in oxygen, and shatters when the air pressure
// jumps. `pressureHistory` holds the pressure of the last two frames.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

#include <numbers>

namespace {

// In kelvin.
constexpr float GlowingPoint = 2195;
constexpr float BurningPoint = 2400;
constexpr float MeltingPoint = 3695;

/// Mostly it melts; now and then it spits or catches fire.
void GiveWay(Simulation& sim, Self self, bool burning)
{
    if (sim.rng.OneIn(50)) {
        self.Pressure() += 50;
        if (burning)
            self->temp = float(sim.rng.Between(3895, 4494));
        self->vx += float(sim.rng.Between(-50, 49));
        self->vy += float(sim.rng.Between(-50, 49));
    } else if (sim.rng.OneIn(100)) {
        self.Become(QX_FIRE);
        self->life = sim.rng.Below(500);
    } else {
        self.Become(QX_LAVA);
        self->ctype = QX_TUNG;
    }
}

Step UpdateTungsten(Simulation& sim, Self self)
{
    const bool burning = self->temp > BurningPoint && Touches(self, QX_O2);
    if ((self->temp > MeltingPoint && sim.rng.OneIn(20)) || burning) {
        GiveWay(sim, self, burning);
        return Step::End;
    }

    if (std::fabs(TrackPressure(self)) > 0.5f) {
        self.Become(QX_BRMT);
        self->ctype = QX_TUNG;
    }
    return Step::Continue;
}

/// The glow rises along half a sine wave, to its full strength at the melting point.
Looks DrawTungsten(GraphicsContext&, Particle& part, ParticleLook& look)
{
    constexpr double QuarterTurn = std::numbers::pi / 2;
    constexpr double RadiansPerKelvin = 0.0020943951023931952;
    if (part.temp > GlowingPoint) {
        const double angle = (double(part.temp) - GlowingPoint) * RadiansPerKelvin - QuarterTurn;
        const double glow = std::sin(std::min(angle, QuarterTurn)) + 1;
        look.SetFire(30, ToInt(258 * glow), ToInt(156 * glow), ToInt(112 * glow));
        look.AddColour(look.fireR, look.fireG, look.fireB);
        look.pixelMode |= FIRE_ADD;
    }
    return Looks::PerParticle;
}

} // namespace

Element_TUNG::Element_TUNG()
{
    Identifier = "DEFAULT_QX_TUNG";
    Name = "TUNG";
    Description = "Tungsten. Brittle metal with a very high melting point.";
    Colour = 0x505050;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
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

    Update = UpdateTungsten;
    Graphics = DrawTungsten;
}
