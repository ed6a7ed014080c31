// Weightless dust that lights up with its speed, in colours that cycle and differ by direction.

#include "simulation/elements/Elements.h"

namespace {

/// Falls from half the period to 0 and rises again.
int Triangle(int frame, int period)
{
    // With a period of 120, frame 0 gives 60, frame 60 gives 0 and frame 90 gives 30.
    return std::abs(frame % period - period / 2);
}

// Adds to the colour already in `look`, so several calls build on one another. Speeds of zero or
// less add nothing, which lets the caller pass both vx and -vx and have at most one of them count.
void Brighten(ParticleLook& look, float speed, int red, int green, int blue)
{
    if (speed > 0)
        look.SetColour(ToInt(look.colR + red * speed), ToInt(look.colG + green * speed),
                       ToInt(look.colB + blue * speed));
}

Looks GravityDustGraphics(GraphicsContext& context, Particle& part, ParticleLook& look)
{
    const int frame = context.sim->frameCount;
    // A shift of 60 is half a period and one of 120 a whole period, so at frame 0 these are 60, 0
    // and 60.
    const int first = Triangle(frame, 120), second = Triangle(frame + 60, 120), third = Triangle(frame + 120, 120);
    // The dim grey of a grain at rest, set first because Brighten adds to it. At frame 0 a vx of 2
    // and no vy give 20 + 60 * 2 = 140 red, 20 green and 140 blue.
    look.SetColour(20, 20, 20);
    Brighten(look, part.vx, first, second, third);
    Brighten(look, part.vy, second, third, first);
    Brighten(look, -part.vx, third, first, second);
    // Negative vy uses a period of 60, so its colours cycle twice as fast and peak at 30 instead
    // of 60.
    Brighten(look, -part.vy, Triangle(frame, 60), Triangle(frame + 30, 60), Triangle(frame + 60, 60));
    return Looks::PerParticle;
}

} // namespace

Element_GRAV::Element_GRAV()
{
    Identifier = "DEFAULT_QX_GRAV";
    Name = "GRAV";
    Description = "Very light dust. Changes colour based on velocity.";
    Colour = 0xFFE0A0;
    MenuSection = SC_POWDERS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART;
    Weight = 85;
    Hardness = 30;
    Flammable = 10;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Graphics = GravityDustGraphics;
}
