// Glow: shines red with heat, green with pressure and blue with motion, and makes deuterium oxide with water. `ctype`
// is the pressure in sixteenths, and `tmp` a measure of its own and the air's motion.

#include "simulation/elements/Elements.h"

namespace {

Step UpdateGlow(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (neighbour.type == QX_WATR && sim.rng.OneIn(400)) {
            self.Kill();
            neighbour.Become(QX_DEUT);
            neighbour->life = 10;
            return Step::End;
        }
    }
    const float wind = self.In(sim.airVelocityY) + self.In(sim.airVelocityX);
    self->ctype = ToInt(self.Pressure() * 16);
    self->tmp = ToInt(std::abs(wind * 16)) + ToInt(std::abs((self->vy + self->vx) * 64));
    return Step::Continue;
}

Looks GlowGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    const auto halo = [](float level) { return ToInt(ClampFloat(level, 0, 128) * 0.02f); };
    const auto colour = [](float level) { return ToInt(ClampFloat(level, 0, 255)); };
    look.SetFire(look.fireA, halo(part.temp - 307.13f), halo(float(part.ctype)), halo(float(part.tmp)));
    look.SetColour(colour(part.temp - 243.13f), colour(float(part.ctype + 64)), colour(float(part.tmp + 64)));
    look.pixelMode |= FIRE_ADD;
    return Looks::PerParticle;
}

} // namespace

Element_GLOW::Element_GLOW()
{
    Identifier = "DEFAULT_QX_GLOW";
    Name = "GLOW";
    Description = "Glow, Glows under pressure.";
    Colour = 0x445464;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;
    Weight = 40;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 315.15f;
    HeatConduct = 44;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.15f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateGlow;
    Graphics = GlowGraphics;
}
