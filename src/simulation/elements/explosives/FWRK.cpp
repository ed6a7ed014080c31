// Rocket: heat launches it now and then, roughly against gravity, and it bursts in a random colour. `life` is 0 while
// it waits and then the time left to rise. Neutrons set `ctype` to 1, which launches it as soon as it has room.

#include "simulation/elements/Elements.h"
#include "simulation/elements/explosives/Fireworks.h"

namespace {

bool WantsToLaunch(Simulation& sim, Self self)
{
    const bool setOffByHeat = self->temp > 400 && 9 + self->temp * 0.025f > float(sim.rng.Below(100000));
    return (setOffByHeat && self.emptyNeighbours) || self->ctype == 1;
}

bool HasRoomToRise(const Simulation& sim, Self self, Vector2D gravity)
{
    const float longer = std::max(std::fabs(gravity.x), std::fabs(gravity.y));
    const int x = ToInt(float(self.x) + 0.5f - gravity.x / longer);
    const int y = ToInt(float(self.y) + 0.5f - gravity.y / longer);
    return sim.MoveKind(QX_FWRK, x, y) != Move::Blocked;
}

/// A little longer or shorter, and turned to one side.
Vector2D Scattered(Random& rng, Vector2D aim)
{
    const float stretch = float(rng.Between(-100, 99));
    aim.x += aim.x * 0.002f * stretch;
    aim.y += aim.y * 0.002f * stretch;
    const float turn = float(rng.Between(-100, 99));
    aim.x += -aim.y * 0.005f * turn;
    aim.y += 0.005f * turn * aim.x;
    return aim;
}

void TryLaunch(Simulation& sim, Self self)
{
    const Vector2D gravity = LaunchGravity(sim, self);
    if (!HasRoomToRise(sim, self, gravity))
        return;
    const float thrust = 15 / std::sqrt(gravity.x * gravity.x + gravity.y * gravity.y);
    const Vector2D exhaust = Scattered(sim.rng, gravity);
    self->ctype = 0;
    self->life = sim.rng.Between(18, 27);
    self->vx -= exhaust.x * thrust;
    self->vy -= exhaust.y * thrust;
}

int RandomColour(Random& rng)
{
    int colour = 0;
    for (int channel = 0; channel < 3; channel++)
        colour = colour << 8 | rng.Between(11, 255);
    return colour;
}

Step UpdateRocket(Simulation& sim, Self self)
{
    constexpr int LongestFlight = 44;
    if (self->life == 1 || self->life == 2)
        return BurstFirework(sim, self, RandomColour(sim.rng));
    if (self->life > LongestFlight)
        self->life = 0;
    else if (self->life == 0 && WantsToLaunch(sim, self))
        TryLaunch(sim, self);
    return Step::Continue;
}

} // namespace

Element_FWRK::Element_FWRK()
{
    Identifier = "DEFAULT_QX_FWRK";
    Name = "FWRK";
    Description = "Original version of fireworks, activated by heat/neutrons.";
    Colour = 0x666666;
    MenuSection = SC_EXPLOSIVE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 97;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 100;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.4f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateRocket;
}
