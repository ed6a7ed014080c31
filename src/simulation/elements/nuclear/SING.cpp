// Singularity: sucks in air and swallows matter, and bursts into radiation when it starves. `life` is its mass, which
// wastes away; `tmp` counts what it has swallowed and sets the size of the burst.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int MaxMass = 255;
constexpr int MassPerMeal = 3;

/// Draws the pressure of the cells around toward minus the mass; those in its own column only upward.
void PullAir(Simulation& sim, Self self)
{
    constexpr struct {
        int dx, dy;
    } cells[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, -1}, {-1, 0}, {-1, -1}};

    const float target = float(-self->life);
    for (const auto [dx, dy] : cells) {
        float& pressure = sim.PressureAt(self.x + dx * CELL, self.y + dy * CELL);
        if (dx || target > pressure)
            pressure += (target - pressure) * 0.1f;
    }
}

void Absorb(Self self, Neighbour prey, int mass)
{
    self->life += mass;
    self->temp = ClampTemperature(self->temp + prey->temp);
    prey.Kill();
}

void Swallow(Simulation& sim, Self self, Neighbour prey)
{
    if (prey.type == QX_SING && prey->life > 10) {
        if (self->life <= MaxMass - prey->life)
            Absorb(self, prey, prey->life);
    } else if (self->life <= MaxMass - MassPerMeal) {
        self->tmp++;
        Absorb(self, prey, MassPerMeal);
    } else if (prey.type != QX_SING && sim.rng.OneIn(100) && prey.Recreate(QX_SING)) {
        prey->life = sim.rng.Between(60, 109);
    }
}

/// A negative count of meals, which can only be set by hand, gives far larger bursts: up to a full field.
int BurstSize(int meals)
{
    const double radius = meals > 0 ? std::min(meals, 255) / 8 : meals;
    return std::min(ToInt(radius * radius * std::numbers::pi), NPART);
}

void Burst(Simulation& sim, Self self)
{
    constexpr int Kinds[] = {QX_PHOT, QX_NEUT, QX_ELEC};
    constexpr double RadiansPerHalfDraw = 1.462918079948384e-9; // a full turn over the range of a draw
    constexpr float SpeedPerDraw = 2.3283064e-9f;               // up to 5

    for (int dx = -CELL; dx <= CELL; dx += CELL)
        for (int dy = -CELL; dy <= CELL; dy += CELL)
            sim.PressureAt(self.x + dx, self.y + dy) += float(self->tmp);

    for (int count = BurstSize(self->tmp); count > 0; count--) {
        if (Particle* ray = SpawnForced(sim, self.x, self.y, Kinds[sim.rng.Below(3)])) {
            ray->temp = 4999;
            ray->life = sim.rng.Below(300);
            // The direction is worked out in double precision, the speed in single.
            const double direction = double(float(sim.rng.Next()) * 2) * RadiansPerHalfDraw;
            const float speed = float(sim.rng.Next()) * SpeedPerDraw;
            ray->vx = float(std::cos(direction) * speed);
            ray->vy = float(std::sin(direction) * speed);
        } else if (sim.freeListHead == -1) {
            break;
        }
    }
    self.Kill();
}

Step UpdateSingularity(Simulation& sim, Self self)
{
    PullAir(sim, self);
    if (self->life <= 0) {
        Burst(sim, self);
        return Step::End;
    }
    for (const Neighbour prey : self.Neighbours<1>())
        if (prey.type != QX_DMND && sim.rng.OneIn(3))
            Swallow(sim, self, prey);
    return Step::Continue;
}

} // namespace

Element_SING::Element_SING()
{
    Identifier = "DEFAULT_QX_SING";
    Name = "SING";
    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Colour = 0x242424;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Weight = 86;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.36f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = 0.12f;
    Diffusion = 0;
    HotAir = -0.001f;

    Update = UpdateSingularity;
}
