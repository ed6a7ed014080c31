// Gravity pump: while it is on, acts as a mass of a fifth of its temperature in Celsius. `life` is the state of
// Power.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/powered/Power.h"

namespace {

// The limits are 256 degrees either side of 0 C, and a fifth of 256 is 51.2, so the fixed values
// at the ends meet the sloping part without a jump. 373.15 K gives 20, and anything below 0 C
// gives a negative mass, which repels.
float MassAt(float kelvin)
{
    constexpr float Heaviest = 51.2f;
    if (kelvin >= HottestPump)
        return Heaviest;
    if (kelvin <= ColdestPump)
        return -Heaviest;
    return float((kelvin - 273.15) * double(0.2f));
}

Step UpdateGravityPump(Simulation& sim, Self self)
{
    // PushPower has to run every frame, as it also counts down a pump that is fading. Its result
    // is whether the pump was on when the call began.
    if (PushPower(self, QX_GPMP)) {
        // The limit is written back to the particle, so heat beyond the range is lost while the
        // pump runs. A pump that is off keeps its temperature.
        self->temp = ClampFloat(self->temp, ColdestPump, HottestPump);
        // Assigned and not added, so pumps that share an entry of the mass map do not add up.
        self.In(sim.gravityMass) = MassAt(self->temp);
    }
    return Step::Continue;
}

Looks DrawGravityPump(GraphicsContext&, Particle& part, ParticleLook& look)
{
    const int glow = PowerLevel(part) * 19;
    look.AddColour(0, glow, glow);
    return Looks::PerParticle;
}

} // namespace

Element_GPMP::Element_GPMP()
{
    Identifier = "DEFAULT_QX_GPMP";
    Name = "GPMP";
    Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
    Colour = 0xA3B3B;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 273.15f;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateGravityPump;
    Graphics = DrawGravityPump;
}
