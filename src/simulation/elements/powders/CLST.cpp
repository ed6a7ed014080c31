// Clay dust: clumps, and makes paste with water and TNT with nitroglycerine. `tmp` is its shade.

#include "simulation/elements/Elements.h"

namespace {

/// The pull between two grains for each pixel between them.
float Cohesion(float kelvin)
{
    // Colder clay holds together better. The bounds are exclusive: exactly 295 already falls into
    // the 0.01 step.
    return kelvin < 195 ? 0.05f : kelvin < 295 ? 0.015f : kelvin < 350 ? 0.01f : 0.005f;
}

Step UpdateClay(Simulation& sim, Self self)
{
    // Looks two pixels out, so grains attract each other across a gap of one pixel.
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        switch (neighbour.type) {
        case QX_WATR:
            // The draw is made for each water pixel in each frame, so paste forms slowly; the
            // water is used up, one pixel per grain.
            if (sim.rng.OneIn(1500)) {
                self.Become(QX_PSTE);
                neighbour.Kill();
            }
            break;
        // Needs no draw: both particles turn into TNT as soon as they are within reach.
        case QX_NITR:
            self.Recreate(QX_BANG);
            neighbour.Recreate(QX_BANG);
            break;
        case QX_CLST:
            // The offset carries the direction, so grains on opposite sides cancel out. At 200
            // degrees a neighbour two pixels to the right adds 2 * 0.015 = 0.03 to `vx`.
            self->vx += neighbour.dx * Cohesion(self->temp);
            self->vy += neighbour.dy * Cohesion(self->temp);
            break;
        }
    }
    return Step::Continue;
}

Looks ClayGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // A `tmp` of 5 leaves the colour as it is; 7 brightens each component by 32 and 3 darkens it
    // by as much.
    const int shade = (part.tmp - 5) * 16;
    look.AddColour(shade, shade, shade);
    return Looks::PerParticle;
}

} // namespace

Element_CLST::Element_CLST()
{
    Identifier = "DEFAULT_QX_CLST";
    Name = "CLST";
    Description = "Clay dust. Produces paste when mixed with water.";
    Colour = 0xE4A4A4;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 55;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.2f;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 1256;
    HighTemperatureTransition = QX_LAVA;

    Update = UpdateClay;
    Graphics = ClayGraphics;
}
