/*
 * Gives both kinds of firework their launch direction and their burst. LaunchGravity returns a
 * vector that callers divide by its length, and BurstFirework later replaces the particle with up
 * to 40 embers that inherit half its velocity and its decoration. The firework is killed last
 * because each ember still reads from it.
 */
#include "simulation/elements/explosives/Fireworks.h"

#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Embers.h"

#include <cmath>

namespace {

float RandomRadians(Random& rng)
{
    return float(rng.Between(0, 6283)) * 0.001f;
}

} // namespace

Vector2D LaunchGravity(Simulation& sim, Self firework)
{
    const float weight = sim.ElementOf(firework->type).Gravity;
    Vector2D gravity = sim.GravityAt(firework.x, firework.y, weight, 1);
    // Keeps the length off zero. For a weight of 0.1 the random part has length 0.05, while what
    // is left of gravity is below 0.032, so the two cannot cancel out.
    if (gravity.x * gravity.x + gravity.y * gravity.y < 0.001f) {
        const float angle = RandomRadians(sim.rng);
        gravity.x += std::sin(angle) * 0.5f * weight;
        gravity.y += std::cos(angle) * 0.5f * weight;
    }
    return gravity;
}

Step BurstFirework(Simulation& sim, Self firework, int colour)
{
    constexpr int EmberCount = 40;
    for (int n = 0; n < EmberCount; n++) {
        Particle* ember = SpawnForced(sim, firework.x, firework.y, QX_EMBR);
        // No ember could be made, so the burst just gets thinner.
        if (!ember)
            continue;
        const float speed = float(sim.rng.Between(40, 99)) * 0.05f;
        const float angle = RandomRadians(sim.rng);
        ember->ctype = colour;
        ember->tmp = EMBER_COLOURED;
        ember->vx = std::cos(angle) * speed + 0.5f * firework->vx;
        ember->vy = std::sin(angle) * speed + 0.5f * firework->vy;
        ember->life = sim.rng.Between(70, 109);
        ember->temp = float(sim.rng.Between(5750, 6249));
        ember->dcolour = firework->dcolour;
    }
    firework.Pressure() += 8;
    firework.Kill();
    return Step::End;
}
