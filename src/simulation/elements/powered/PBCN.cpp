// Powered breakable clone: as PCLN, but pressure breaks it loose. `tmp2` is then the frames until it vanishes.

#include "simulation/elements/Elements.h"
#include "simulation/elements/powered/Power.h"
#include "simulation/elements/special/Cloning.h"

namespace {

Step UpdatePoweredBreakableClone(Simulation& sim, Self self)
{
    // The test for 0 lets the clone break only once; later pressure cannot restart the countdown.
    if (self->tmp2 == 0 && self.Pressure() > ClonerBreakingPressure)
        self->tmp2 = BrokenClonerLife(sim);
    // Also entered in the very frame of the break, so drifting and the countdown start at once. A
    // broken clone still learns and copies below until it vanishes.
    if (self->tmp2 != 0) {
        DriftLoose(sim, self);
        // After Kill the particle must not be used again, so the update ends here, before any
        // learning or cloning.
        if (--self->tmp2 == 0) {
            self.Kill();
            return Step::End;
        }
    }

    // Comes before the cloning, so that a type learnt in this frame can be copied in the same
    // frame.
    LearnUnlessWiring(sim, self);
    // A clone that PushPower has just set fading still gets true here, and so copies once more.
    if (PushPower(self, QX_PBCN))
        ClonePowered(sim, self);
    return Step::Continue;
}

Looks DrawPoweredBreakableClone(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // Green gets half of the red, for an orange glow: a level of 5 adds 50 red and 25 green.
    const int glow = PowerLevel(part) * 10;
    look.AddColour(glow, glow / 2, 0);
    return Looks::PerParticle;
}

} // namespace

Element_PBCN::Element_PBCN()
{
    Identifier = "DEFAULT_QX_PBCN";
    Name = "PBCN";
    Description = "Powered breakable clone.";
    Colour = 0x3B1D0A;
    MenuSection = SC_POWERED;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
    Weight = 100;
    Hardness = 12;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePoweredBreakableClone;
    Graphics = DrawPoweredBreakableClone;
}
